/*
 * Keeps two replaceable callbacks in one shared record and answers each query through the matching
 * one, or with a fallback while it is unset.
 */
#include "framework/settings/framework_language.h"

#include <utility>

#include "engine/engine.h"

namespace engine {
namespace {

struct Sources {
  FrameworkLanguage::LanguageSource language;
  FrameworkLanguage::TextSource text;
};

Sources& State() {
  static Sources sources;
  // Registered once, on the first call; the reset assigns an empty record, so both sources must be
  // set again afterwards.
  static const bool registered = (AddProcessReset([] { State() = Sources{}; }), true);
  (void)registered;
  return sources;
}

}  // namespace

void FrameworkLanguage::SetLanguageSource(LanguageSource source) { State().language = std::move(source); }
void FrameworkLanguage::SetTextSource(TextSource source) { State().text = std::move(source); }

LanguageNumber FrameworkLanguage::Current() { return State().language ? State().language() : kNone; }

std::string FrameworkLanguage::GetString(std::string_view key, std::string_view default_text) {
  return State().text ? State().text(key, default_text) : std::string(default_text);
}

}  // namespace engine
