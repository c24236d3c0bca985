"""Writes finished clips into the game's sound folder: gain to a level, Opus encoding, and a stamp
of each source's content hash so that unchanged clips are not made again."""

import hashlib
import pathlib
import shutil
import subprocess

import levels

ROOT = pathlib.Path(__file__).resolve().parents[2]
SOUND_FOLDER = ROOT / "assets" / "Sounds" / "NonLanguage"
SOUNDFONT = pathlib.Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
TRUE_PEAK_CEILING = -1.5  # dBTP before encoding; the codec may add a few tenths
TOOLS = ["abc2midi", "fluidsynth", "sox", "opusenc", "ffmpeg"]


def require_tools():
    missing = [t for t in TOOLS if shutil.which(t) is None]
    if missing:
        raise SystemExit(f"missing {', '.join(missing)}: run tools/install-packages recipe")
    if not SOUNDFONT.exists():
        raise SystemExit(f"missing {SOUNDFONT}: run tools/install-packages recipe")


def content_hash(*parts):
    digest = hashlib.sha256()
    for part in parts:
        digest.update(part if isinstance(part, bytes) else str(part).encode())
        digest.update(b"\0")
    return digest.hexdigest()


class Stamps:
    """Content hashes of the sources each clip was last made from, one 'hash name' a line."""

    def __init__(self, path):
        self.path = path
        self.hashes = {}
        if path.exists():
            for line in path.read_text().splitlines():
                digest, _, name = line.partition(" ")
                self.hashes[name] = digest

    def is_current(self, name, digest):
        return self.hashes.get(name) == digest and (SOUND_FOLDER / f"{name}.opus").exists()

    def save(self):
        self.path.write_text("".join(f"{d} {n}\n" for n, d in sorted(self.hashes.items())))


def gain_for(wav, target_lufs=None, target_peak_dbfs=None, loudness_cap_lufs=None):
    """The gain in dB that brings `wav` to a loudness or to a peak, held under the true-peak ceiling
    and, for a peak target, under a loudness cap."""
    measured = levels.measure(wav)
    if target_lufs is not None:
        gain = target_lufs - measured.integrated_lufs
    else:
        gain = target_peak_dbfs - measured.sample_peak_dbfs
        if loudness_cap_lufs is not None and measured.integrated_lufs > -70:
            gain = min(gain, loudness_cap_lufs - measured.integrated_lufs)
    return min(gain, TRUE_PEAK_CEILING - measured.true_peak_dbtp)


def encode(wav, name, gain_db, bitrate_kbps, work):
    """Applies the gain and encodes to NAME.opus; the Ogg serial comes from the name so that the same
    sources give the same bytes."""
    gained = work / "gained.wav"
    subprocess.run(["sox", "-V1", str(wav), "-b", "24", str(gained), "vol", f"{gain_db:.3f}dB"],
                   check=True)
    serial = int(hashlib.sha256(name.encode()).hexdigest()[:7], 16)
    SOUND_FOLDER.mkdir(parents=True, exist_ok=True)
    out = SOUND_FOLDER / f"{name}.opus"
    subprocess.run(["opusenc", "--quiet", "--bitrate", str(bitrate_kbps), "--serial", str(serial),
                    "--title", name, "--artist", "Lamplight", str(gained), str(out)], check=True,
                   capture_output=True)
    return out
