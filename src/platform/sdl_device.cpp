/*
 * Answers the game's questions about the machine from the kernel and the C library, and passes its
 * wishes for the window on to SDL. The state of the network is remembered between calls and looked
 * up again after an interval; the time and the entropy are fetched anew for each call.
 */
#include "platform/sdl_device.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <ctime>
#include <random>

#include "platform/complaints.h"

namespace tessaryn {
namespace {

constexpr std::chrono::seconds network_check_interval{1};
constexpr double seconds_per_day = 24 * 60 * 60;
constexpr double first_day_of_1970 = 25569;

// Wants an interface that is up, running and not the loopback, with an IPv4 or IPv6 address. The
// address may be null.
bool leads_outside(const ifaddrs& interface) {
  const bool running =
      (interface.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
  const sockaddr* address = interface.ifa_addr;
  return running && address && (address->sa_family == AF_INET || address->sa_family == AF_INET6);
}

bool any_interface_leads_outside() {
  ifaddrs* interfaces = nullptr;
  // If the kernel gives no list, the game is told that there is no network.
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) found = leads_outside(*each);
  freeifaddrs(interfaces);
  return found;
}

}  // namespace

bool SdlDevice::network_connected() const {
  // The time of the next check starts at the clock's zero, so the first call looks.
  if (const auto now = std::chrono::steady_clock::now(); now >= next_network_check_) {
    connected_ = any_interface_leads_outside();
    next_network_check_ = now + network_check_interval;
  }
  return connected_;
}

double SdlDevice::date_time() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Counts days in local time, with the hour as a fraction: noon on 2 January 1970 gives 25570.5.
  return first_day_of_1970 + static_cast<double>(now + local.tm_gmtoff) / seconds_per_day;
}

std::uint64_t SdlDevice::entropy() {
  std::random_device source;
  return std::uniform_int_distribution<std::uint64_t>()(source);
}

void SdlDevice::set_caption(std::string_view caption) {
  // The copy adds the closing zero that SDL needs and a string_view may lack.
  SDL_SetWindowTitle(window_.handle(), std::string(caption).c_str());
}

void SdlDevice::place_window(const Rect& where) {
  SDL_SetWindowPosition(window_.handle(), static_cast<int>(where.left), static_cast<int>(where.top));
  SDL_SetWindowSize(window_.handle(), static_cast<int>(where.width()), static_cast<int>(where.height()));
}

void SdlDevice::hide_system_bars() {
  SDL_SetWindowFullscreen(window_.handle(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlDevice::keep_screen_awake() { SDL_DisableScreenSaver(); }

void SdlDevice::open_address(std::string_view address) {
  // Any other kind of address is dropped without a complaint.
  if (!address.starts_with("http://") && !address.starts_with("https://")) return;
  const std::string text(address);
  if (SDL_OpenURL(text.c_str()) != 0) complain("cannot open " + text + " (" + SDL_GetError() + ")");
}

}  // namespace tessaryn
