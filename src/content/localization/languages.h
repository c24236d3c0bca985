#pragma once
#include <cstdint>
#include <utility>

#include "framework/utility/enum_names.h"

namespace engine::Languages {

// Every language the game can speak. A member's name is its key everywhere: the folder of its
// voice clips, the column of a text table, the name of its bundle, its flag and its logo. The
// numbers are the platform's numbers for system languages; Hindi lies outside that list.
enum class Language : std::int32_t {
  None = 0,
  Arabic = 1,
  Belarusian = 3,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  Hindi = 50,
};

}  // namespace engine::Languages

namespace engine {

template <>
struct EnumNames<Languages::Language> {
  using L = Languages::Language;
  static constexpr std::pair<const char*, L> kNames[] = {
      {"None", L::None},
      {"Arabic", L::Arabic},
      {"Belarusian", L::Belarusian},
      {"Catalan", L::Catalan},
      {"Chinese", L::Chinese},
      {"Czech", L::Czech},
      {"Danish", L::Danish},
      {"Dutch", L::Dutch},
      {"English", L::English},
      {"Finnish", L::Finnish},
      {"French", L::French},
      {"German", L::German},
      {"Greek", L::Greek},
      {"Hebrew", L::Hebrew},
      {"Indonesian", L::Indonesian},
      {"Italian", L::Italian},
      {"Japanese", L::Japanese},
      {"Korean", L::Korean},
      {"Norwegian", L::Norwegian},
      {"Polish", L::Polish},
      {"Portuguese", L::Portuguese},
      {"Romanian", L::Romanian},
      {"Russian", L::Russian},
      {"Spanish", L::Spanish},
      {"Swedish", L::Swedish},
      {"Thai", L::Thai},
      {"Turkish", L::Turkish},
      {"Ukrainian", L::Ukrainian},
      {"Vietnamese", L::Vietnamese},
      {"Hindi", L::Hindi},
  };
};

}  // namespace engine
