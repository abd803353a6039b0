# Lists the files in the folder BAKED, so that the game can tell at its start whether one has gone missing.
file(GLOB_RECURSE files RELATIVE "${BAKED}" "${BAKED}/*.atlas" "${BAKED}/*.wav")
list(JOIN files "\n" lines)
file(CONFIGURE OUTPUT "${BAKED}/manifest.txt" CONTENT "${lines}\n")
