#include "screens/ufopedia/articles.h"

#include "assets/sprites/ufopedia.h"

namespace tessaryn {

// Counted from the list, which must match the header: an article left out fails to build.
constinit const std::array<Article, total_aliens> articles = std::to_array<Article>({
    {AlienKind::alien_basic, s_ufopedia_basic,
     "Cheap, eager and badly trained.#"
     "One hit pops it. Aim a little#"
     "ahead of where it is wobbling.#"
     "Appears from level 1."},
    {AlienKind::alien_bonus, s_ufopedia_bonus,
     "A flying piggy bank. Every hit#"
     "shakes a cog loose: land fifteen#"
     "before it flies off with the rest.#"
     "Appears from level 2."},
    {AlienKind::alien_fast, s_ufopedia_fast,
     "All engine and no manners. It is#"
     "never where you last saw it, so#"
     "lead your shots well, or let a#"
     "heat missile do the chasing.#"
     "Appears from level 3."},
    {AlienKind::alien_small, s_ufopedia_small,
     "Small, shy and touchy about it.#"
     "Hard to hit, but easy to break:#"
     "wait till it drifts in close.#"
     "Appears from level 5."},
    {AlienKind::alien_durable, s_ufopedia_durable,
     "Built like a bunker, and#"
     "steers like one, too. Your#"
     "first hit only makes it smoke.#"
     "Say it again, but louder.#"
     "Appears from level 7."},
    {AlienKind::alien_slot, s_ufopedia_slot,
     "Sells to either side, and its#"
     "offer changes every second.#"
     "See something you fancy? Shoot#"
     "it down for the full discount.#"
     "Appears from level 8."},
    {AlienKind::alien_repair, s_ufopedia_repair,
     "Takes two hits, and takes them#"
     "personally. Finish the job#"
     "within five seconds, or it#"
     "hammers out all your dents.#"
     "Appears from level 9."},
    {AlienKind::alien_banshee, s_ufopedia_banshee,
     "Turns invisible, but it cannot#"
     "resist taking a shot. Watch#"
     "where its missiles start, then#"
     "go and haunt it in turn.#"
     "Appears from level 11."},
    {AlienKind::alien_mothership, s_ufopedia_mothership,
     "Takes three hits and always#"
     "brings the kids. Each wound lets#"
     "a Rescue Pod out, but strike it#"
     "with lightning and none leave.#"
     "Appears from level 13."},
    {AlienKind::alien_rescue, s_ufopedia_rescue,
     "Thrown out by its mother and#"
     "still sulking. No wave ends#"
     "while one is flying, so catch#"
     "it the moment it leaves the nest.#"
     "Appears from Mothership."},
    {AlienKind::alien_shield, s_ufopedia_shield,
     "Leads bravely from well behind a#"
     "spinning barrier. Time your shot#"
     "for the gap, or jump the queue#"
     "with a nice lightning bolt.#"
     "Appears from level 15.",
     &s_shield_ufopedia},
    {AlienKind::alien_bomber, s_ufopedia_bomber,
     "Only ever had the one lesson, and#"
     "it was not landing. When the red#"
     "line points at a base, drop all#"
     "else and shoot, or put a Plasma#"
     "Shield in the way, and enjoy.#"
     "Appears from level 17."},
    {AlienKind::alien_mage, s_ufopedia_mage,
     "Now you see it, now your rocket#"
     "does not. It cannot dodge#"
     "bullets or beams, and needs#"
     "a breather before any encore.#"
     "Appears from level 19."},
    {AlienKind::alien_freezer, s_ufopedia_freezer,
     "Thinks Earth is much too warm.#"
     "Its crystals lock a base in ice,#"
     "weapon and all. Shoot them down#"
     "in flight, or tap the ice again#"
     "and again to break free.#"
     "Appears from level 21."},
    {AlienKind::alien_doctor, s_ufopedia_doctor,
     "Unarmed, kind, and a total pest:#"
     "it revives the wrecks you worked#"
     "so hard for, and they don't pay#"
     "twice. See the doctor first.#"
     "Appears from level 24."},
    {AlienKind::alien_laser, s_ufopedia_laser,
     "A bully with a magnifying glass,#"
     "and your base is the ant. It has#"
     "to hold still while it burns, so#"
     "that is your moment. Use it.#"
     "Appears from level 26."},
});

}  // namespace tessaryn
