/*
 * Turns one paragraph of code points into shaped glyph runs. Script and direction are resolved per
 * code point, then a font is chosen for each, and a run is cut wherever one of the three changes
 * between neighbours. HarfBuzz shapes each run separately, and the glyph advances are summed back
 * onto the code points for line breaking. Scripts, fonts, styles, advances and glyph clusters all
 * share the paragraph's indices, so these must stay aligned.
 */
#include "engine/ui/text/shaped_paragraph.h"

#include <hb.h>

namespace engine {
namespace {

bool IsNeutral(hb_script_t script) {
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// Neutral characters take the script before them; leading ones take the first real script.
std::vector<hb_script_t> ResolveScripts(std::u32string_view text, std::vector<bool>& neutral) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  std::vector<hb_script_t> scripts(text.size(), HB_SCRIPT_COMMON);
  neutral.assign(text.size(), false);
  hb_script_t first_real = HB_SCRIPT_LATIN;
  // Walking backwards leaves first_real with the earliest real script, since each hit overwrites
  // the later one. Text made only of neutrals falls back to Latin.
  for (std::size_t i = text.size(); i-- > 0;) {
    scripts[i] = hb_unicode_script(unicode, text[i]);
    neutral[i] = IsNeutral(scripts[i]);
    if (!neutral[i]) first_real = scripts[i];
  }
  hb_script_t current = first_real;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (neutral[i]) {
      scripts[i] = current;
    } else {
      current = scripts[i];
    }
  }
  return scripts;
}

bool IsRightToLeft(hb_script_t script) {
  return hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL;
}

// Letters read in their script's direction. A neutral between two letters of one direction
// takes it; elsewhere it takes the paragraph's, so "moon, " before an Arabic word keeps its
// comma and space on the left.
std::vector<bool> ResolveDirections(const std::vector<hb_script_t>& scripts, const std::vector<bool>& neutral,
                                    bool paragraph_right_to_left) {
  const std::size_t count = scripts.size();
  std::vector<bool> out(count, paragraph_right_to_left);
  // The extra slot keeps next_strong[i + 1] valid for the last character. Its -1 never equals a
  // strong direction, so trailing neutrals keep the paragraph's direction.
  std::vector<int> next_strong(count + 1, -1);  // -1 none, 0 left to right, 1 right to left
  for (std::size_t i = count; i-- > 0;) {
    next_strong[i] = neutral[i] ? next_strong[i + 1] : (IsRightToLeft(scripts[i]) ? 1 : 0);
  }
  int previous_strong = -1;
  for (std::size_t i = 0; i < count; ++i) {
    if (!neutral[i]) {
      out[i] = IsRightToLeft(scripts[i]);
      previous_strong = out[i] ? 1 : 0;
    } else if (previous_strong != -1 && previous_strong == next_strong[i + 1]) {
      out[i] = previous_strong == 1;
    }
  }
  return out;
}

void ShapeRun(const FontSet& fonts, const std::vector<hb_codepoint_t>& text, hb_script_t script,
              float size_px, ShapedParagraph::Run& run) {
  hb_buffer_t* buffer = hb_buffer_create();
  // HarfBuzz gets the whole paragraph, with the run as offset and length. That supplies the
  // context on both sides and makes cluster values paragraph indices, which the caller relies on
  // when it adds up advances.
  hb_buffer_add_codepoints(buffer, text.data(), static_cast<int>(text.size()),
                           static_cast<unsigned>(run.begin), static_cast<int>(run.end - run.begin));
  hb_buffer_set_direction(buffer, run.right_to_left ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, script);
  hb_shape(fonts.Get(run.font).ShapingFont(size_px), buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  // Positions are read as 64ths of a pixel, so an advance of 640 becomes 10 pixels.
  constexpr float kUnitsPerPixel = 64;
  run.glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    run.glyphs.push_back({run.font, infos[i].codepoint, infos[i].cluster,
                          static_cast<float>(positions[i].x_advance) / kUnitsPerPixel,
                          static_cast<float>(positions[i].x_offset) / kUnitsPerPixel,
                          static_cast<float>(positions[i].y_offset) / kUnitsPerPixel});
  }
  hb_buffer_destroy(buffer);
}

}  // namespace

ShapedParagraph ShapeParagraph(const FontSet& fonts, std::u32string_view text,
                               std::span<const StyledText::Style> styles, float size_px) {
  ShapedParagraph out;
  // Sized before the early return, so both vectors can be indexed by code point even when no run
  // is produced.
  out.advances.assign(text.size(), 0);
  out.cluster_starts.assign(text.size(), false);
  if (text.empty() || fonts.Empty()) return out;

  std::vector<bool> neutral;
  std::vector<hb_script_t> scripts = ResolveScripts(text, neutral);
  // Only the first non-neutral character decides. A paragraph without one, such as "123", stays
  // left to right.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!neutral[i]) {
      out.right_to_left = IsRightToLeft(scripts[i]);
      break;
    }
  }
  const std::vector<bool> right_to_left = ResolveDirections(scripts, neutral, out.right_to_left);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A neutral set against its script's direction (the space between an Arabic and a Latin
    // word) shapes apart, in a run of its own direction.
    if (neutral[i] && right_to_left[i] != IsRightToLeft(scripts[i])) scripts[i] = HB_SCRIPT_COMMON;
  }

  std::vector<FontSet::FontId> chosen(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const FontWeight weight = styles[i].bold ? FontWeight::kBold : FontWeight::kRegular;
    const bool same_weight = i > 0 && styles[i].bold == styles[i - 1].bold;
    // A neutral offers the previous character's font to Choose, so that a space or comma need not
    // start a new run. The offer is withheld when boldness changes, because that font was chosen
    // for the other weight.
    const FontSet::FontId keep = neutral[i] && same_weight ? chosen[i - 1] : FontSet::kNoFont;
    chosen[i] = fonts.Choose(text[i], weight, keep);
  }

  std::vector<hb_script_t> run_scripts;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == 0 || scripts[i] != scripts[i - 1] || chosen[i] != chosen[i - 1] ||
        right_to_left[i] != right_to_left[i - 1]) {
      // A new run provisionally ends at the paragraph's end and is shortened when the next one
      // opens. Six code points cut at 0 and 4 give [0, 4) and [4, 6).
      if (!out.runs.empty()) out.runs.back().end = i;
      out.runs.push_back({i, text.size(), right_to_left[i], chosen[i], {}});
      run_scripts.push_back(scripts[i]);
    }
  }
  const std::vector<hb_codepoint_t> code_points(text.begin(), text.end());
  for (std::size_t r = 0; r < out.runs.size(); ++r) {
    ShapeRun(fonts, code_points, run_scripts[r], size_px, out.runs[r]);
    for (const auto& glyph : out.runs[r].glyphs) {
      // Glyphs of one cluster add up on its first code point. If "fi" at 3 and 4 becomes one
      // ligature, index 3 holds the full width, while 4 keeps width 0 and is no cluster start.
      out.advances[glyph.cluster] += glyph.advance;
      out.cluster_starts[glyph.cluster] = true;
    }
  }
  return out;
}

}  // namespace engine
