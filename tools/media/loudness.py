"""Loudness, true peak and length of a sound file, measured by ffmpeg's EBU R128 meter."""

import re
import subprocess

TARGET_LUFS = -19.0
CEILING_DBTP = -1.0


def Measure(path):
    """Returns (integrated loudness in LUFS, true peak in dBTP, duration in seconds)."""
    run = subprocess.run(
        ["ffmpeg", "-hide_banner", "-nostats", "-i", str(path), "-filter_complex", "ebur128=peak=true", "-f", "null", "-"],
        capture_output=True, text=True, check=True)
    summary = run.stderr[run.stderr.rfind("Summary:"):]
    loudness = re.search(r"I:\s+(-?[\d.]+|-inf|nan) LUFS", summary)
    peak = re.search(r"True peak:\s+Peak:\s+(-?[\d.]+|-inf) dBFS", summary)
    if not loudness or not peak:
        raise RuntimeError(f"{path}: no loudness summary from ffmpeg")
    times = re.findall(r"\bt:\s*([\d.]+)", run.stderr)
    probe = subprocess.run(
        ["ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "default=nw=1:nk=1", str(path)],
        capture_output=True, text=True, check=True)
    duration = float(probe.stdout.strip() or (times[-1] if times else 0))
    return float(loudness.group(1)), float(peak.group(1)), duration
