"""Writes a one-track standard MIDI file of plain notes on one instrument or the drum kit."""

import struct

TICKS_PER_SECOND = 960  # 480 ticks a quarter at 120 beats a minute
DRUM_CHANNEL = 9
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_number(text):
    """'A4' is 69, 'C#5' 73, 'Bb3' 58; a bare number is taken as it is (drum keys)."""
    if text.isdigit():
        return int(text)
    pitch = NOTE_NAMES[text[0].upper()]
    rest = text[1:]
    while rest and rest[0] in "#b":
        pitch += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pitch


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def write(path, program, notes, velocity, length_seconds):
    """`program` is 0-127, or None for the drum kit; `notes` is a list of (key, start s, length s).
    The track ends at `length_seconds` so that release tails are rendered."""
    channel = DRUM_CHANNEL if program is None else 0
    events = []
    for key, start, duration in notes:
        on, off = round(start * TICKS_PER_SECOND), round((start + duration) * TICKS_PER_SECOND)
        events.append((on, 1, bytes([0x90 | channel, key, velocity])))
        events.append((off, 0, bytes([0x80 | channel, key, 0])))
    events.sort(key=lambda e: (e[0], e[1]))
    track = bytearray(b"\x00\xff\x51\x03" + (500000).to_bytes(3, "big"))
    if program is not None:
        track += b"\x00" + bytes([0xC0 | channel, program])
    now = 0
    for tick, _, message in events:
        track += _varlen(tick - now) + message
        now = tick
    end = max(now, round(length_seconds * TICKS_PER_SECOND))
    track += _varlen(end - now) + b"\xff\x2f\x00"
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_SECOND // 2)
    path.write_bytes(header + b"MTrk" + struct.pack(">I", len(track)) + bytes(track))
