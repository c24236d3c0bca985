"""The playing length of a standard MIDI file, from its tracks' event times and tempo changes."""

import struct


def _read_varlen(data, pos):
    value = 0
    while True:
        byte = data[pos]
        pos += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, pos


def _track_events(data, pos, end):
    """Yields (absolute tick, meta type or None, meta payload) for every event of one track."""
    tick, status = 0, 0
    while pos < end:
        delta, pos = _read_varlen(data, pos)
        tick += delta
        if data[pos] & 0x80:
            status = data[pos]
            pos += 1
        if status == 0xFF:
            kind = data[pos]
            length, pos = _read_varlen(data, pos + 1)
            yield tick, kind, data[pos:pos + length]
            pos += length
        elif status in (0xF0, 0xF7):
            length, pos = _read_varlen(data, pos)
            pos += length
            yield tick, None, b""
        else:
            pos += 1 if (status & 0xF0) in (0xC0, 0xD0) else 2
            yield tick, None, b""


def seconds(path):
    data = path.read_bytes()
    if data[:4] != b"MThd":
        raise ValueError(f"{path} is not a MIDI file")
    _, _, division = struct.unpack(">HHH", data[8:14])
    if division & 0x8000:
        raise ValueError("time-code MIDI division is not supported")
    pos, last_tick, tempos = 14, 0, {0: 500000}
    while pos < len(data):
        length = struct.unpack(">I", data[pos + 4:pos + 8])[0]
        for tick, kind, payload in _track_events(data, pos + 8, pos + 8 + length):
            last_tick = max(last_tick, tick)
            if kind == 0x51:
                tempos[tick] = int.from_bytes(payload, "big")
        pos += 8 + length
    total, changes = 0.0, sorted(tempos.items())
    for (tick, tempo), (next_tick, _) in zip(changes, changes[1:] + [(last_tick, 0)]):
        total += max(0, min(next_tick, last_tick) - tick) * tempo / 1e6 / division
    return total
