// The three streams that whoever starts the game hands it: input, output and the complaints.
#pragma once

namespace tessaryn {

// Opens /dev/null in place of any of the three that was handed over closed. Called before anything else
// is opened, as whatever opens first takes a free number: an X connection on 2 would receive the
// complaints and lose the screen.
void keep_standard_streams_open();

}  // namespace tessaryn
