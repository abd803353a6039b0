// What the bytes of a save file say as text, and whether a save may be written into them as they stand.
// A save is UTF-8; a file in UTF-16, one with zero bytes or one in another encoding can still be read,
// but a save written into it would spoil what it holds beside the game's own keys.
#pragma once

#include <string>
#include <string_view>

#include "platform/ini_document.h"

namespace tessaryn {

struct SaveText {
  std::string text;
  // Why a save may not be written into it, as words that follow the file's name; empty if it may.
  std::string unfit;
};

SaveText decoded(std::string bytes);

// UTF-8 with no control characters but tabs and line ends: what a save can carry as it is.
bool plain_text(std::string_view text);

// A save may be written into a file that holds its section already, or nothing but blanks.
bool holds_a_save(const IniDocument& document, std::string_view section);

}  // namespace tessaryn
