/*
 * Answers questions about the desktop from the kernel, the network interfaces and SDL, with a
 * fixed fallback when a query fails. Display answers use the window given to SetWindow and do
 * without it when there is none. OpenUrl starts a child process for a link and records it in
 * openers_; later OpenUrl calls collect those that have ended, and the destructor waits for the
 * rest.
 */
#include "platform/sdl/sdl_device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <algorithm>

#include "platform/locale_language.h"
#include "platform/url_policy.h"

extern char** environ;

namespace platform {

SdlDevice::SdlDevice(std::string identity) : identity_(std::move(identity)) {}

SdlDevice::~SdlDevice() { ReapOpeners(/*wait=*/true); }

std::string SdlDevice::DeviceModel() const {
  utsname name{};
  return ::uname(&name) == 0 ? name.machine : "unknown";
}

std::string SdlDevice::OperatingSystem() const {
  utsname name{};
  return ::uname(&name) == 0 ? std::string(name.sysname) + " " + name.release : "unknown";
}

std::string SdlDevice::LanguageCode() const { return LanguageFromEnvironment(); }

Reachability SdlDevice::NetworkReachability() const {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return Reachability::NotReachable;
  bool reachable = false;
  for (ifaddrs* it = list; it; it = it->ifa_next) {
    // An interface may have no address. One that is up, is not loopback and has an IPv4 or IPv6
    // address counts as connected; no host is contacted.
    if (!it->ifa_addr || (it->ifa_flags & IFF_LOOPBACK) || !(it->ifa_flags & IFF_UP)) continue;
    const int family = it->ifa_addr->sa_family;
    reachable = reachable || family == AF_INET || family == AF_INET6;
  }
  ::freeifaddrs(list);
  return reachable ? Reachability::ViaLocalArea : Reachability::NotReachable;
}

SafeArea SdlDevice::ScreenSafeArea() const {
  if (!window_) return {};
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

bool SdlDevice::AutoRotation(Orientation o) const {
  return o == Orientation::LandscapeLeft || o == Orientation::LandscapeRight;
}

float SdlDevice::Dpi() const {
  constexpr float kDefaultDpi = 96;
  float dpi = 0;
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  // A failed window lookup gives -1, which becomes display 0.
  if (SDL_GetDisplayDPI(std::max(display, 0), &dpi, nullptr, nullptr) != 0 || dpi <= 0) return kDefaultDpi;
  return dpi;
}

int SdlDevice::SystemMemoryMiB() const {
  struct sysinfo info {};
  if (::sysinfo(&info) != 0) return 0;
  // totalram counts units of mem_unit bytes, and the product is widened first: 8 GiB gives 8192.
  return static_cast<int>(static_cast<unsigned long long>(info.totalram) * info.mem_unit / (1024 * 1024));
}

void SdlDevice::SetSleepTimeout(int seconds) {
  sleep_timeout_ = seconds;
  seconds == 0 ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool SdlDevice::OpenUrl(std::string_view url) {
  ReapOpeners(/*wait=*/false);
  if (!IsOpenableUrl(url)) return false;
  std::string program = "xdg-open";
  std::string argument(url);
  // The URL goes as one argument with no shell between. argv needs writable, null-terminated text,
  // hence the string copies. True means the child started, not that a page opened.
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (::posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  openers_.push_back(child);
  return true;
}

void SdlDevice::ReapOpeners(bool wait) {
  // With WNOHANG, waitpid gives 0 for a child still running, which stays listed; a pid or an error
  // removes the entry.
  std::erase_if(openers_, [wait](int pid) { return ::waitpid(pid, nullptr, wait ? 0 : WNOHANG) != 0; });
}

std::string SdlDevice::CallStatic(std::string_view class_name, std::string_view method,
                                  const std::vector<std::string>& args, bool& ok) {
  return plugins_.Call(class_name, method, args, ok);
}

}  // namespace platform
