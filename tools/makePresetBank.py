#!/usr/bin/env python3
"""Writes the default preset bank, resources/presets/presets.xml, from the table
in tools/factoryPresets.py.

The parameter IDs, ranges and defaults are read from processor/vorlParameters.cpp,
so the plug-in's parameter table stays the one source of them. Each slot starts
at the defaults and takes the settings its table entry lists, in real units;
the bank stores every parameter normalised to 0..1 on the parameter's 0.01 grid,
as the plug-in's parameters hold it (single precision).

Deterministic: the same table gives the same bytes. Python 3 standard library.
Usage: python3 tools/makePresetBank.py [output file]
"""

import math
import pathlib
import re
import struct
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))

import factoryPresets  # noqa: E402

NUM_SLOTS = 76
NUM_CURVE_TYPES = 8
NUM_VINTAGE_STYLES = 8
INTERVAL = 0.01
LINE_WRAP = 60
NEWLINE = "\r\n"

DELAY_DIVISIONS = ["1/32 TRIPLET", "1/32", "1/32 DOTTED", "1/16 TRIPLET", "1/16",
                   "1/16 DOTTED", "1/8 TRIPLET", "1/8", "1/8 DOTTED", "1/4 TRIPLET",
                   "1/4", "1/4 DOTTED", "1/2 TRIPLET", "1/2", "1/2 DOTTED"]
LFO_DIVISIONS = DELAY_DIVISIONS + ["Whole", "2 Whole", "4 Whole"]

# Knobs that pick a note division while their tempo sync is on: the knob, its
# sync flag, the attribute that stores its division text (if any) and its list.
SYNCED_KNOBS = {
    "delayTimeID": ("PBPM", "PBPMDisplay", DELAY_DIVISIONS),
    "SizeID": ("DBPM", "DBPMDisplay", LFO_DIVISIONS),
    "CLFO1ID": ("lfo1bpm", None, LFO_DIVISIONS),
    "CLFO2ID": ("lfo2bpm", None, LFO_DIVISIONS),
    "CLFO3ID": ("lfo3bpm", None, LFO_DIVISIONS),
}
EXTRA_KEYS = ("DP", "DN", "vintage")


def f32(x):
    """x rounded to single precision."""
    return struct.unpack("<f", struct.pack("<f", x))[0]


def read_parameters(source):
    """(id, minimum, maximum, default) of each parameter, in layout order."""
    pattern = re.compile(r'\{\s*"(\w+)",\s*"[^"]*",\s*(-?[\d.]+)f,\s*(-?[\d.]+)f,\s*(-?[\d.]+)f\s*\}')
    params = [(m.group(1), float(m.group(2)), float(m.group(3)), float(m.group(4)))
              for m in pattern.finditer(source)]
    declared = re.search(r"numVorlParameters\s*=\s*(\d+)",
                         (ROOT / "processor" / "vorlParameters.h").read_text(encoding="utf-8"))
    if declared is None or len(params) != int(declared.group(1)):
        sys.exit("could not read the parameter table from processor/vorlParameters.cpp")
    return params


def snap(value, minimum, maximum):
    """The legal value a parameter holds for `value`: on its 0.01 grid from the
    minimum, within its range, computed in single precision."""
    start, end, interval = f32(minimum), f32(maximum), f32(INTERVAL)
    v = f32(value)
    v = f32(start + f32(interval * math.floor(f32(f32(v - start) / interval) + 0.5)))
    return start if v <= start else (end if v >= end else v)


def normalised(value, minimum, maximum):
    """The parameter's normalised value for `value`, as the parameter returns it."""
    start, end = f32(minimum), f32(maximum)
    proportion = f32(f32(snap(value, minimum, maximum) - start) / f32(end - start))
    return min(1.0, max(0.0, proportion))


def knob_for_division(name, divisions, knob_maximum):
    """The knob value in the middle of the knob range that picks `name`."""
    if name not in divisions[:-1]:
        sys.exit(f"{name!r} is no division a knob can pick")
    index = divisions.index(name)
    value = round((index + 0.5) / (len(divisions) - 1) * knob_maximum, 2)
    m = f32(f32(f32(value) / f32(knob_maximum)) * f32(len(divisions) - 1))
    if not (index < m <= index + 1):
        sys.exit(f"knob {value} does not pick {name!r}")
    return value


def number_text(x):
    text = repr(float(x))
    return text if "e" not in text else f"{x:.17f}".rstrip("0")


def slot_attributes(slot, name, settings, params):
    """The attributes of one preset element, in the order the bank stores them."""
    ranges = {pid: (minimum, maximum) for pid, minimum, maximum, _ in params}
    unknown = set(settings) - set(ranges) - set(EXTRA_KEYS)
    if unknown:
        sys.exit(f"slot {slot} {name}: unknown settings {sorted(unknown)}")

    values = {pid: default for pid, _, _, default in params}
    flags = {flag: 0 for flag, _, _ in SYNCED_KNOBS.values()}
    texts = {"PBPMDisplay": "0", "DBPMDisplay": "0"}

    for key, value in settings.items():
        if key in EXTRA_KEYS:
            continue
        if isinstance(value, str):
            if key not in SYNCED_KNOBS:
                sys.exit(f"slot {slot} {name}: {key} takes no division")
            flag, text_key, divisions = SYNCED_KNOBS[key]
            flags[flag] = 1
            if text_key is not None:
                texts[text_key] = value
            value = knob_for_division(value, divisions, ranges[key][1])
        minimum, maximum = ranges[key]
        if not minimum <= value <= maximum:
            sys.exit(f"slot {slot} {name}: {key} = {value} is outside {minimum}..{maximum}")
        values[key] = value

    curves = [settings.get("DP", 0), settings.get("DN", 0)]
    vintage = settings.get("vintage", 0)
    if any(not (isinstance(c, int) and 0 <= c < NUM_CURVE_TYPES) for c in curves):
        sys.exit(f"slot {slot} {name}: curve types must be 0..{NUM_CURVE_TYPES - 1}")
    if not (isinstance(vintage, int) and 0 <= vintage < NUM_VINTAGE_STYLES):
        sys.exit(f"slot {slot} {name}: vintage must be 0..{NUM_VINTAGE_STYLES - 1}")

    attributes = [(pid, number_text(normalised(values[pid], minimum, maximum)))
                  for pid, minimum, maximum, _ in params]
    attributes += [("DP", str(curves[0])), ("DN", str(curves[1])), ("PRESETNAME", name)]

    # The random slot of the second page has never carried the sync keys.
    if slot == 50:
        return attributes

    attributes += [("PBPM", str(flags["PBPM"])), ("DBPM", str(flags["DBPM"])),
                   ("PBPMDisplay", texts["PBPMDisplay"]), ("DBPMDisplay", texts["DBPMDisplay"]),
                   ("lfo1bpm", str(flags["lfo1bpm"])), ("lfo2bpm", str(flags["lfo2bpm"])),
                   ("lfo3bpm", str(flags["lfo3bpm"])), ("vintage", str(vintage))]
    return attributes


def escape(text):
    return (text.replace("&", "&amp;").replace('"', "&quot;")
            .replace("<", "&lt;").replace(">", "&gt;"))


def element_text(tag, attributes, indent):
    """One element as JUCE's XML writer lays it out: attributes wrapped onto a
    new line once a line has passed the wrap length."""
    out = [" " * indent, "<", tag]
    line_length = 0
    for key, value in attributes:
        if line_length > LINE_WRAP:
            out += [NEWLINE, " " * (indent + len(tag) + 1)]
            line_length = 0
        item = f' {key}="{escape(value)}"'
        out.append(item)
        line_length += len(item.encode("utf-8"))
    out.append("/>")
    return "".join(out)


def bank_text(params):
    slots = factoryPresets.slots()
    if len(slots) != NUM_SLOTS:
        sys.exit(f"the table has {len(slots)} slots, not {NUM_SLOTS}")
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "", "<PRESETS>"]
    for slot, (name, _intent, settings) in enumerate(slots):
        lines.append(element_text(f"preset{slot}", slot_attributes(slot, name, settings, params), 2))
    lines.append("</PRESETS>")
    return NEWLINE.join(lines) + NEWLINE


def main():
    target = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "resources" / "presets" / "presets.xml"
    params = read_parameters((ROOT / "processor" / "vorlParameters.cpp").read_text(encoding="utf-8"))
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(bank_text(params).encode("utf-8"))


if __name__ == "__main__":
    main()
