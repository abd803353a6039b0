/*
 * Holds the curves that aliens and missiles fly in the main menu, and picks the set that fits the
 * room. The points are written once, in the coordinates of the full-resolution wide room. The 4:3
 * set is the same curves moved sideways, and the scaled wide set is the same curves moved to
 * scaled starting points. All of this is built at program start, in the order it stands here, and
 * menu_paths() then only hands out references.
 */
#include "content/menu_paths.h"

#include "screens/menu/sky.h"

namespace tessaryn {
namespace {

// For the full-resolution wide room. Every alien's path ends well outside it.
const Path p_main_a2({{982, 580},
                      {880, 540},
                      {760, 640},
                      {790, 830},
                      {1050, 960},
                      {1450, 900},
                      {1750, 1150},
                      {2250, 1330},
                      {3100, 1330}});
// The aliens' paths start close around the vortex, at x 914 to 1074 and y 578 to 832. They end at
// x -340 or 3100, or at y -330 or 1900. An end inside the room would let a flight finish in view.
const Path p_main_b2(
    {{999, 690}, {1090, 620}, {1040, 480}, {820, 430}, {600, 560}, {520, 820}, {300, 980}, {-340, 900}});
const Path p_main_c2(
    {{1074, 753}, {1190, 690}, {1230, 520}, {1090, 340}, {800, 290}, {640, 130}, {620, -330}});
const Path p_main_d2({{1001, 608},
                      {900, 600},
                      {830, 740},
                      {960, 900},
                      {1230, 880},
                      {1400, 640},
                      {1330, 330},
                      {1180, 100},
                      {1250, -330}});
const Path p_main_e2({{922, 703},
                      {860, 800},
                      {940, 940},
                      {1170, 980},
                      {1330, 1120},
                      {1100, 1260},
                      {700, 1200},
                      {330, 1300},
                      {-340, 1450}});
const Path p_main_f2(
    {{998, 692}, {1100, 760}, {1330, 700}, {1600, 720}, {1800, 1000}, {1900, 1400}, {1850, 1900}});
const Path p_main_g2(
    {{927, 812}, {1040, 890}, {1240, 800}, {1260, 560}, {1000, 420}, {620, 520}, {250, 640}, {-340, 520}});
const Path p_main_h2({{914, 783}, {800, 800}, {640, 680}, {600, 420}, {380, 160}, {60, -330}});
const Path p_main_i2({{946, 578}, {820, 600}, {720, 800}, {520, 1050}, {560, 1400}, {480, 1900}});
const Path p_main_j2(
    {{950, 832}, {1080, 900}, {1330, 860}, {1560, 1000}, {1900, 1300}, {2400, 1250}, {3100, 1000}});
const Path p_main_k2({{1008, 775},
                      {1120, 720},
                      {1110, 560},
                      {900, 500},
                      {700, 660},
                      {730, 950},
                      {1100, 1130},
                      {1700, 1250},
                      {2100, 1900}});

// The missiles start low, at y 1416 to 1566, and each ends higher than it began. Unlike the
// aliens' paths, these end in view in the wide room, at x 200 to 2450 and y 180 to 1340.
const Path p_rocket_a2({{1073, 1469}, {1120, 1250}, {1300, 1020}, {1420, 700}, {1330, 400}});
const Path p_rocket_b2({{814, 1482}, {760, 1280}, {600, 1020}, {500, 720}, {620, 400}});
const Path p_rocket_c2({{654, 1497}, {620, 1330}, {700, 1100}, {1000, 950}, {1350, 820}, {1560, 760}});
const Path p_rocket_d2({{1093, 1458}, {1060, 1260}, {860, 1060}, {560, 900}, {400, 620}});
const Path p_rocket_e2({{758, 1446}, {780, 1250}, {980, 1080}, {1250, 760}, {1180, 300}});
const Path p_rocket_f2({{684, 1416}, {600, 1260}, {480, 1050}, {560, 760}, {820, 300}});
const Path p_rocket_g2({{1153, 1566}, {1220, 1360}, {1450, 1180}, {1900, 1260}, {2450, 1340}});
const Path p_rocket_h2({{1660, 1478}, {1680, 1290}, {1520, 1060}, {1150, 900}, {720, 560}});
const Path p_rocket_i2({{867, 1481}, {880, 1250}, {760, 950}, {740, 600}, {930, 200}});
const Path p_rocket_j2({{1122, 1485}, {1200, 1300}, {1400, 1130}, {1560, 900}, {1380, 560}, {1200, 180}});
const Path p_rocket_k2({{968, 1446}, {930, 1260}, {700, 1130}, {420, 1000}, {200, 720}});

// The 4:3 room shows the same scene with its sides cut off.
constexpr Vec2 to_43{-menu_cut_43, 0};

// Only x changes, so each curve keeps its shape and height. A new path needs its wide points
// above, a shifted copy here, and an entry in both sets below; without the last it is never flown
// in that room shape.
const Path p_main_a = p_main_a2.shifted(to_43);
const Path p_main_b = p_main_b2.shifted(to_43);
const Path p_main_c = p_main_c2.shifted(to_43);
const Path p_main_d = p_main_d2.shifted(to_43);
const Path p_main_e = p_main_e2.shifted(to_43);
const Path p_main_f = p_main_f2.shifted(to_43);
const Path p_main_g = p_main_g2.shifted(to_43);
const Path p_main_h = p_main_h2.shifted(to_43);
const Path p_main_i = p_main_i2.shifted(to_43);
const Path p_main_j = p_main_j2.shifted(to_43);
const Path p_main_k = p_main_k2.shifted(to_43);

const Path p_rocket_a = p_rocket_a2.shifted(to_43);
const Path p_rocket_b = p_rocket_b2.shifted(to_43);
const Path p_rocket_c = p_rocket_c2.shifted(to_43);
const Path p_rocket_d = p_rocket_d2.shifted(to_43);
const Path p_rocket_e = p_rocket_e2.shifted(to_43);
const Path p_rocket_f = p_rocket_f2.shifted(to_43);
const Path p_rocket_g = p_rocket_g2.shifted(to_43);
const Path p_rocket_h = p_rocket_h2.shifted(to_43);
const Path p_rocket_i = p_rocket_i2.shifted(to_43);
const Path p_rocket_j = p_rocket_j2.shifted(to_43);
const Path p_rocket_k = p_rocket_k2.shifted(to_43);

// Moves each path's first point to its place in the scaled layout. Whoever follows a path scales it
// about that point.
MenuPaths sc_shift_paths(MenuPaths all, const Layout& layout) {
  // The sets came in by value, so the full-resolution originals stay as they are.
  for (PathSet* set : {&all.aliens, &all.missiles}) {
    // Only the start is scaled, and the other points keep their full-size distance from it. At
    // half scale a start of (982, 580) goes to (491, 290), a shift of (-491, -290), and the next
    // point (880, 540) goes to (389, 250), still (-102, -40) from the start. Scaling the points
    // here as well would shrink the path twice.
    for (Path& path : set->paths) path = path.shifted(layout.f(path.start()) - path.start());
  }
  return all;
}

// The sets copy the paths, and objects in one source file are initialised from top to bottom, so
// the paths have to stand above.
const MenuPaths paths_43{{{p_main_a, p_main_b, p_main_c, p_main_d, p_main_e, p_main_f, p_main_g, p_main_h,
                           p_main_i, p_main_j, p_main_k}},
                         {{p_rocket_a, p_rocket_b, p_rocket_c, p_rocket_d, p_rocket_e, p_rocket_f, p_rocket_g,
                           p_rocket_h, p_rocket_i, p_rocket_j, p_rocket_k}}};
const MenuPaths paths_169{{{p_main_a2, p_main_b2, p_main_c2, p_main_d2, p_main_e2, p_main_f2, p_main_g2,
                            p_main_h2, p_main_i2, p_main_j2, p_main_k2}},
                          {{p_rocket_a2, p_rocket_b2, p_rocket_c2, p_rocket_d2, p_rocket_e2, p_rocket_f2,
                            p_rocket_g2, p_rocket_h2, p_rocket_i2, p_rocket_j2, p_rocket_k2}}};
// Built from the set above, so it must follow it.
const MenuPaths paths_169_m = sc_shift_paths(paths_169, {ScreenShape::shape_169_m});

}  // namespace

const MenuPaths& menu_paths(const Layout& layout) {
  // Resolution is asked about only in the wide room; the 4:3 room has a single set.
  if (!layout.wide()) return paths_43;
  return layout.full_resolution() ? paths_169 : paths_169_m;
}

}  // namespace tessaryn
