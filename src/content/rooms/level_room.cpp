#include "content/rooms.h"
#include "shell/transition_in.h"

namespace tessaryn {

void furnish_level(Room& room, const Layout&) { room.place<o_transition_in>(); }

}  // namespace tessaryn
