/*
 * Table-driven checks of three small policies: which language a set of locale variables selects,
 * which addresses may be opened, and how a plugin registry answers known and unknown calls. The
 * first two feed fixed inputs to a function and compare results; the third keeps one registry
 * throughout, so the order of its calls matters.
 */
#include <gtest/gtest.h>

#include "platform/locale_language.h"
#include "platform/plugin_registry.h"
#include "platform/url_policy.h"

namespace platform {
namespace {

TEST(LanguageFromLocale, FirstSetVariableWins) {
  struct Case {
    const char *lc_all, *lc_messages, *lang, *expected;
  };
  // An empty variable is passed over, but "C" counts as set and ends the search: with "C" before
  // "ru_RU" the answer is "en", not "ru". A three-letter code such as "fil" also gives "en".
  const Case cases[] = {
      {nullptr, nullptr, "ru_RU.UTF-8", "ru"}, {"de_DE", "fr_FR", "ru_RU", "de"},
      {"", "fr_FR.UTF-8", "ru", "fr"},         {nullptr, nullptr, nullptr, "en"},
      {"C", nullptr, "ru_RU", "en"},           {"POSIX", nullptr, nullptr, "en"},
      {"C.UTF-8", nullptr, nullptr, "en"},     {"EN_us", nullptr, nullptr, "en"},
      {"pt@euro", nullptr, nullptr, "pt"},     {"fil_PH", nullptr, nullptr, "en"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LanguageFromLocale(c.lc_all, c.lc_messages, c.lang), c.expected)
        << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_messages ? c.lc_messages : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}

TEST(IsOpenableUrl, OnlyWebAndStoreLinks) {
  struct Case {
    const char* url;
    bool openable;
  };
  // The scheme is matched without regard to case and must stand at the very start. Something must
  // follow it, and a space or line break anywhere refuses the address.
  const Case cases[] = {
      {"https://lamplight.example/help", true},
      {"http://lamplight.example", true},
      {"HTTPS://lamplight.example", true},
      {"market://details?id=lamplight", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"-e https://x", false},
      {"https://x y", false},
      {"https://x\n--help", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST(PluginRegistry, AnswersRegisteredCallsOnly) {
  PluginRegistry registry;
  registry.RegisterPlugin("Store", "Price",
                          [](const std::vector<std::string>& args) { return "1.99 " + args.at(0); });
  bool ok = false;
  EXPECT_EQ(registry.Call("Store", "Price", {"eur"}, ok), "1.99 eur");
  EXPECT_TRUE(ok);
  // ok is still true from the call before, so this also proves that an unknown method resets it.
  EXPECT_EQ(registry.Call("Store", "Buy", {}, ok), "");
  EXPECT_FALSE(ok);
  EXPECT_EQ(registry.Call("Shop", "Price", {}, ok), "");
  EXPECT_FALSE(ok);
  // Registering the same pair again replaces the handler. The new one ignores its arguments, so
  // the empty list below is fine, whereas the old one would have thrown from at(0).
  registry.RegisterPlugin("Store", "Price",
                          [](const std::vector<std::string>&) { return std::string("free"); });
  EXPECT_EQ(registry.Call("Store", "Price", {}, ok), "free");
}

}  // namespace
}  // namespace platform
