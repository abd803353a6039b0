// What each kind of dialog says. The texts leave runs of blanks for numbers, words and pictures.
#pragma once

#include "shop/dialog.h"

namespace tessaryn {

void draw_dialog_text(Painter& painter, const o_dialog_ipad& dialog);

}  // namespace tessaryn
