"""Loudness, peaks and samples of a sound file, read through ffmpeg (EBU R 128 meter)."""

import array
import re
import subprocess
from dataclasses import dataclass

SAMPLE_RATE = 48000  # every clip of the game is 48 kHz stereo
CHANNELS = 2


@dataclass
class Levels:
    integrated_lufs: float  # -70 or below means too short or too quiet to gate
    true_peak_dbtp: float
    sample_peak_dbfs: float


def _summary_value(text, section, key):
    block = text[text.rfind(section):]
    match = re.search(rf"{key}:\s+(-?inf|-?[0-9.]+)", block)
    if not match:
        raise RuntimeError(f"no {section} {key} in the meter's summary")
    return float(match.group(1).replace("inf", "1e9"))


def measure(path):
    result = subprocess.run(
        ["ffmpeg", "-nostdin", "-hide_banner", "-nostats", "-i", str(path), "-af",
         f"aresample={SAMPLE_RATE},ebur128=peak=true+sample", "-f", "null", "-"],
        capture_output=True, text=True, check=True)
    text = result.stderr[result.stderr.rfind("Summary:"):]
    return Levels(
        integrated_lufs=_summary_value(text, "Integrated loudness", "I"),
        true_peak_dbtp=_summary_value(text, "True peak", "Peak"),
        sample_peak_dbfs=_summary_value(text, "Sample peak", "Peak"))


def read_samples(path):
    """Decodes any sound file to interleaved stereo float samples at SAMPLE_RATE."""
    result = subprocess.run(
        ["ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-i", str(path), "-f", "f32le",
         "-ac", str(CHANNELS), "-ar", str(SAMPLE_RATE), "-"],
        capture_output=True, check=True)
    if result.stderr:
        raise RuntimeError(result.stderr.decode(errors="replace").strip())
    samples = array.array("f")
    samples.frombytes(result.stdout)
    return samples
