"""The narrator's table (assets/voice/lines.yaml): reading it and the rules its text must keep."""

import pathlib
import re

import yaml

ROOT = pathlib.Path(__file__).resolve().parents[2]
TABLE = ROOT / "assets" / "voice" / "lines.yaml"
SOUNDS = ROOT / "assets" / "Sounds" / "MultiLanguage"
LANGUAGES = {"en": "English", "ru": "Russian"}

# The synthesiser writes an empty file, and says nothing of it, on any punctuation outside ASCII.
_SPOKEN_PUNCTUATION = re.compile(r"[^\w\s+.,!?'\-]")
_NAME = re.compile(r"^(m-\d+(_\d+)?|rateme)$")
# The rate-me dialogue's line lives beside the dialogue's own resources, not among the story's.
_RATE_ME = "rateme"


def Load(path=TABLE):
    with open(path, encoding="utf-8") as f:
        data = yaml.safe_load(f)
    return data["lines"], data.get("sequences", [])


def SpokenText(line, language):
    """The text the synthesiser reads: Russian may carry stress marks the players never see."""
    if language == "ru":
        return line.get("ru_tts", line["ru"])
    return line[language]


def Problems(lines, sequences):
    """Every way the table breaks its own rules, as plain sentences."""
    problems = []
    for name, line in lines.items():
        if not _NAME.match(name):
            problems.append(f"{name}: names are m-<number>, m-<number>_<number> or rateme")
        for key in ("en", "ru", "max", "moments"):
            if key not in line:
                problems.append(f"{name}: no '{key}'")
        if any(key not in line for key in ("en", "ru")):
            continue
        for language in LANGUAGES:
            bad = sorted(set(_SPOKEN_PUNCTUATION.findall(SpokenText(line, language))))
            if bad:
                problems.append(f"{name}: the {language} text has {''.join(bad)!r}, which the synthesiser cannot read")
        if "+" in line["ru"] or "+" in line["en"]:
            problems.append(f"{name}: stress marks belong only in ru_tts")
        if "ru_tts" in line:
            if line["ru_tts"].replace("+", "") != line["ru"]:
                problems.append(f"{name}: ru_tts without its stress marks differs from ru")
            if re.search(r"\+(?![аеёиоуыэюяАЕЁИОУЫЭЮЯ])", line["ru_tts"]):
                problems.append(f"{name}: a + in ru_tts stands before something other than a vowel")
    for sequence in sequences:
        for name in sequence["lines"]:
            if name not in lines:
                problems.append(f"sequence {sequence['lines']}: no line {name}")
    return problems


def SoundFile(name, language, root=SOUNDS):
    if name == _RATE_ME:
        return root.parents[1] / "RateMeModuleRes" / f"{name}_{LANGUAGES[language]}.opus"
    return root / LANGUAGES[language] / f"{name}.opus"
