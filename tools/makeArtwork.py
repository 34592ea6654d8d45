#!/usr/bin/python3
"""Draws every picture of the window, its panels and the preset screens.

    tools/makeArtwork.py [--out DIR] [--sheet FILE] [--no-optimise]

Writes the PNGs into DIR (default resources/images) and a contact sheet of all
of them (default docs/artwork-sheet.png). The layouts come from
resources/artwork/*.json; the drawing is all here. The output depends only on
the sources, Debian's cairo and the Roboto Condensed Bold font, so a second run
writes the same bytes.
"""

import argparse
import json
import math
import os
import subprocess

import cairo

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ARTWORK = os.path.join(ROOT, "resources", "artwork")
SIDE = 675
FONT = "Roboto Condensed"

# Palette.
CREAM = (0.957, 0.925, 0.867)
INK = (0.965, 0.937, 0.886)
RED_DEEP = (0.42, 0.05, 0.07)
RED_MID = (0.60, 0.09, 0.11)
RED_TEXT = (0xAE / 255, 0x1D / 255, 0x21 / 255)
GREEN = (0x60 / 255, 0xB7 / 255, 0x4D / 255)
PLATE = (0.078, 0.031, 0.035)
GOLD = (1.0, 0.78, 0.33)
AMBER = (0.93, 0.55, 0.16)


def hexColour(text):
    """'#rrggbb' or '#aarrggbb' as an (r, g, b, a) tuple."""
    v = text.lstrip("#")
    a = int(v[:2], 16) / 255 if len(v) == 8 else 1.0
    v = v[-6:]
    return (int(v[0:2], 16) / 255, int(v[2:4], 16) / 255, int(v[4:6], 16) / 255, a)


def surface(w, h):
    return cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)


def rgba(ctx, c, a=1.0):
    ctx.set_source_rgba(c[0], c[1], c[2], a * (c[3] if len(c) > 3 else 1.0))


def roundedRect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


class Lcg:
    """A small fixed random sequence, so that every run draws the same texture."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def between(self, lo, hi):
        return lo + (hi - lo) * self.next()


# Text ---------------------------------------------------------------------

def setFont(ctx, size):
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(size)
    opts = cairo.FontOptions()
    opts.set_antialias(cairo.ANTIALIAS_GRAY)
    opts.set_hint_style(cairo.HINT_STYLE_NONE)
    opts.set_hint_metrics(cairo.HINT_METRICS_OFF)
    ctx.set_font_options(opts)


def textWidth(ctx, s, tracking):
    return sum(ctx.text_extents(ch).x_advance for ch in s) + tracking * (len(s) - 1)


def drawText(ctx, s, cx, cy, size, colour, tracking=0.0, align="centre", alpha=1.0):
    """Draws s with its cap height centred on cy; align places it about cx."""
    setFont(ctx, size)
    w = textWidth(ctx, s, tracking)
    cap = ctx.text_extents("H").height
    x = {"centre": cx - w / 2, "left": cx, "right": cx - w}[align]
    y = cy + cap / 2
    rgba(ctx, colour, alpha)
    for ch in s:
        ctx.move_to(x, y)
        ctx.show_text(ch)
        x += ctx.text_extents(ch).x_advance + tracking
    return w


def labelTracking(size):
    return size * 0.12


# Shared pieces ------------------------------------------------------------

def displayPlate(ctx, x, y, w, h, r=5):
    """A dark inset display: the code draws light or green text on it."""
    roundedRect(ctx, x - 1, y - 1, w + 2, h + 2, r + 1)
    ctx.set_source_rgba(1, 1, 1, 0.10)
    ctx.fill()
    roundedRect(ctx, x, y, w, h, r)
    g = cairo.LinearGradient(0, y, 0, y + h)
    g.add_color_stop_rgba(0, 0.035, 0.012, 0.014, 1)
    g.add_color_stop_rgba(1, 0.11, 0.045, 0.045, 1)
    ctx.set_source(g)
    ctx.fill()
    roundedRect(ctx, x + 0.5, y + 0.5, w - 1, h - 1, r)
    ctx.set_source_rgba(0, 0, 0, 0.7)
    ctx.set_line_width(1)
    ctx.stroke()


def labelPlate(ctx, x, y, w, h):
    roundedRect(ctx, x, y, w, h, h / 2)
    ctx.set_source_rgba(PLATE[0], PLATE[1], PLATE[2], 0.78)
    ctx.fill()


def label(ctx, text, rect, size, plate=True, rule=False, colour=INK):
    x, y, w, h = rect
    setFont(ctx, size)
    tw = textWidth(ctx, text, labelTracking(size))
    if rule:
        pw = tw + 16
        px = x + (w - pw) / 2
        ctx.set_source_rgba(INK[0], INK[1], INK[2], 0.45)
        ctx.set_line_width(1)
        for a, b in ((x, px - 3), (px + pw + 3, x + w)):
            ctx.move_to(a, y + h / 2 + 0.5)
            ctx.line_to(b, y + h / 2 + 0.5)
        ctx.stroke()
        labelPlate(ctx, px, y, pw, h)
    elif plate:
        labelPlate(ctx, x, y, w, h)
    assert tw <= w - 4, "label %r does not fit its %d pixels" % (text, w)
    drawText(ctx, text, x + w / 2, y + h / 2, size, colour, labelTracking(size))


# Background, liquid, bar, bottle, stream ------------------------------------

HEADER = 129


def backgroundRed():
    s = surface(SIDE, SIDE)
    ctx = cairo.Context(s)
    # The red panel, lit from its middle.
    g = cairo.RadialGradient(337, 380, 40, 337, 400, 520)
    g.add_color_stop_rgb(0, 0.64, 0.10, 0.12)
    g.add_color_stop_rgb(0.6, 0.50, 0.065, 0.08)
    g.add_color_stop_rgb(1, 0.30, 0.03, 0.045)
    ctx.set_source(g)
    ctx.paint()
    # Fine brushed grain.
    rnd = Lcg(7)
    for yy in range(HEADER, SIDE):
        a = rnd.between(0.0, 0.05)
        ctx.set_source_rgba(0, 0, 0, a) if rnd.next() < 0.5 else ctx.set_source_rgba(1, 1, 1, a * 0.4)
        ctx.rectangle(0, yy, SIDE, 1)
        ctx.fill()
    # The cream header the preset screens put their red texts on.
    g = cairo.LinearGradient(0, 0, 0, HEADER)
    g.add_color_stop_rgb(0, 0.975, 0.95, 0.90)
    g.add_color_stop_rgb(1, 0.925, 0.885, 0.815)
    ctx.set_source(g)
    ctx.rectangle(0, 0, SIDE, HEADER)
    ctx.fill()
    ctx.set_source_rgb(0.30, 0.03, 0.04)
    ctx.rectangle(0, HEADER, SIDE, 2)
    ctx.fill()
    g = cairo.LinearGradient(0, HEADER + 2, 0, HEADER + 12)
    g.add_color_stop_rgba(0, 0, 0, 0, 0.35)
    g.add_color_stop_rgba(1, 0, 0, 0, 0)
    ctx.set_source(g)
    ctx.rectangle(0, HEADER + 2, SIDE, 10)
    ctx.fill()
    return s


SURFACE_Y = 236


def waveY(x, frame):
    p = frame * math.pi / 15
    return (SURFACE_Y + 3.2 * math.sin(2 * math.pi * x / 180 + p)
            + 1.6 * math.sin(2 * math.pi * x / 67 - 1.7 * p + 0.8))


def wavePath(ctx, frame, dy=0.0):
    ctx.move_to(-2, waveY(-2, frame) + dy)
    for x in range(0, SIDE + 3, 3):
        ctx.line_to(x, waveY(x, frame) + dy)


BUBBLES = [(60, 300, 3.0), (118, 420, 2.2), (170, 262, 1.8), (236, 350, 3.4), (290, 505, 2.6),
           (352, 284, 2.0), (401, 398, 2.8), (455, 470, 1.9), (512, 318, 3.1), (566, 545, 2.3),
           (611, 276, 1.7), (636, 430, 2.5), (90, 590, 2.0), (330, 615, 2.7), (480, 640, 1.8)]


RAYS = [(40, 26), (128, 18), (205, 30), (300, 22), (382, 34), (470, 20), (548, 28), (630, 16)]


def liquid(frame):
    s = surface(SIDE, SIDE)
    ctx = cairo.Context(s)
    # Glow above the surface.
    wavePath(ctx, frame)
    ctx.line_to(SIDE + 2, SURFACE_Y - 40)
    ctx.line_to(-2, SURFACE_Y - 40)
    ctx.close_path()
    g = cairo.LinearGradient(0, SURFACE_Y - 38, 0, SURFACE_Y + 4)
    g.add_color_stop_rgba(0, 1.0, 0.72, 0.28, 0)
    g.add_color_stop_rgba(0.7, 1.0, 0.72, 0.28, 0.16)
    g.add_color_stop_rgba(1, 1.0, 0.80, 0.38, 0.42)
    ctx.set_source(g)
    ctx.fill()
    # Body: gold under the surface, deepening to amber.
    wavePath(ctx, frame)
    ctx.line_to(SIDE + 2, SIDE + 2)
    ctx.line_to(-2, SIDE + 2)
    ctx.close_path()
    g = cairo.LinearGradient(0, SURFACE_Y - 4, 0, SIDE)
    g.add_color_stop_rgba(0, 1.0, 0.82, 0.40, 0.97)
    g.add_color_stop_rgba(0.08, 0.98, 0.68, 0.22, 0.95)
    g.add_color_stop_rgba(0.40, 0.86, 0.45, 0.11, 0.94)
    g.add_color_stop_rgba(1, 0.62, 0.22, 0.06, 0.95)
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.save()
    ctx.clip()
    # Light falling in from the surface, shimmering between frames.
    rnd = Lcg(31 + frame)
    for x, w in RAYS:
        x += rnd.between(-3, 3)
        w += rnd.between(-3, 3)
        ctx.move_to(x - w / 2, SURFACE_Y - 6)
        ctx.line_to(x + w / 2, SURFACE_Y - 6)
        ctx.line_to(x + w * 0.8 + 40, SIDE)
        ctx.line_to(x - w * 0.8 + 40, SIDE)
        ctx.close_path()
        g = cairo.LinearGradient(0, SURFACE_Y, 0, SURFACE_Y + 330)
        g.add_color_stop_rgba(0, 1.0, 0.92, 0.62, 0.16 + rnd.between(0, 0.06))
        g.add_color_stop_rgba(1, 1.0, 0.92, 0.62, 0)
        ctx.set_source(g)
        ctx.fill()
    # A warm light in the middle of the body.
    g = cairo.RadialGradient(337, SURFACE_Y + 110, 10, 337, SURFACE_Y + 110, 360)
    g.add_color_stop_rgba(0, 1.0, 0.86, 0.48, 0.20 + 0.02 * (frame % 3))
    g.add_color_stop_rgba(1, 1.0, 0.86, 0.48, 0)
    ctx.set_source(g)
    ctx.paint()
    # Bubbles that shimmer between frames.
    rnd = Lcg(101 + frame)
    for bx, by, br in BUBBLES:
        x = bx + rnd.between(-1.2, 1.2)
        y = by + rnd.between(-1.5, 1.5)
        r = br + rnd.between(-0.3, 0.3)
        ctx.new_path()
        ctx.arc(x, y, r, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 0.93, 0.70, 0.20)
        ctx.fill_preserve()
        ctx.set_source_rgba(1, 0.97, 0.85, 0.8)
        ctx.set_line_width(0.9)
        ctx.stroke()
        ctx.arc(x - r * 0.35, y - r * 0.35, r * 0.3, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, 0.9)
        ctx.fill()
    ctx.restore()
    # The bright line of the surface.
    wavePath(ctx, frame, 1.0)
    ctx.set_source_rgba(1, 0.92, 0.62, 0.45)
    ctx.set_line_width(6)
    ctx.stroke()
    wavePath(ctx, frame, 0.8)
    ctx.set_source_rgba(1, 0.99, 0.90, 0.95)
    ctx.set_line_width(1.6)
    ctx.stroke()
    return s


WHITEBAR_Y = 653


def whiteBar():
    s = surface(SIDE, SIDE)
    ctx = cairo.Context(s)
    g = cairo.LinearGradient(0, WHITEBAR_Y, 0, SIDE)
    g.add_color_stop_rgb(0, 0.985, 0.97, 0.94)
    g.add_color_stop_rgb(1, 0.93, 0.90, 0.85)
    ctx.set_source(g)
    ctx.rectangle(0, WHITEBAR_Y, SIDE, SIDE - WHITEBAR_Y)
    ctx.fill()
    ctx.set_source_rgba(0.25, 0.02, 0.03, 0.9)
    ctx.rectangle(0, WHITEBAR_Y, SIDE, 1)
    ctx.fill()
    return s


MOUTH = (655.0, 138.0)
BOTTLE_TILT = math.radians(55)


def bottleOutline(ctx):
    """The bottle in its own frame: base at x 0, mouth at x 146, axis on y 0."""
    ctx.move_to(6, -26)
    ctx.line_to(88, -26)
    ctx.curve_to(100, -26, 106, -10, 114, -9)
    ctx.line_to(139, -9)
    ctx.line_to(139, -11)
    ctx.line_to(146, -11)
    ctx.line_to(146, 11)
    ctx.line_to(139, 11)
    ctx.line_to(139, 9)
    ctx.line_to(114, 9)
    ctx.curve_to(106, 10, 100, 26, 88, 26)
    ctx.line_to(6, 26)
    ctx.curve_to(0, 26, 0, 26, 0, 20)
    ctx.line_to(0, -20)
    ctx.curve_to(0, -26, 0, -26, 6, -26)
    ctx.close_path()


def bottle(frame):
    s = surface(SIDE + 1, SIDE)
    ctx = cairo.Context(s)
    sway = math.radians(0.8 * math.sin(frame * 2.1))
    ctx.translate(*MOUTH)
    ctx.rotate(BOTTLE_TILT + sway)
    ctx.translate(-146, 0)
    # Soft shadow on the panel.
    for grow, alpha in ((3, 0.04), (1.5, 0.05), (0, 0.07)):
        ctx.save()
        ctx.translate(-6, 7)
        bottleOutline(ctx)
        ctx.restore()
        ctx.save()
        ctx.set_line_width(2 * grow + 0.01)
        ctx.set_source_rgba(0.25, 0.05, 0.02, alpha)
        ctx.fill_preserve()
        ctx.stroke()
        ctx.restore()
    # Smoked glass.
    bottleOutline(ctx)
    g = cairo.LinearGradient(0, -26, 0, 26)
    g.add_color_stop_rgba(0, 0.32, 0.20, 0.12, 0.50)
    g.add_color_stop_rgba(0.45, 0.18, 0.10, 0.06, 0.38)
    g.add_color_stop_rgba(1, 0.10, 0.05, 0.03, 0.62)
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.save()
    ctx.clip()
    # The liquid lies below a level line, gathered towards the neck.
    level = 62 + 1.5 * math.sin(frame * 1.3)
    ctx.save()
    ctx.identity_matrix()
    ctx.rectangle(0, level, SIDE + 1, SIDE)
    ctx.restore()
    g = cairo.LinearGradient(20, 0, 146, 0)
    g.add_color_stop_rgba(0, 0.80, 0.36, 0.08, 0.92)
    g.add_color_stop_rgba(0.6, 0.96, 0.62, 0.20, 0.94)
    g.add_color_stop_rgba(1, 1.0, 0.82, 0.40, 0.97)
    ctx.set_source(g)
    ctx.fill()
    ctx.save()
    ctx.identity_matrix()
    ctx.rectangle(0, level - 0.6, SIDE + 1, 1.4)
    ctx.restore()
    ctx.set_source_rgba(1, 0.95, 0.75, 0.9)
    ctx.fill()
    # Paper label with a red band and a mark.
    ctx.rectangle(24, -27, 42, 54)
    ctx.set_source_rgb(*CREAM)
    ctx.fill()
    ctx.set_source_rgb(*RED_MID)
    ctx.rectangle(28, -27, 2, 54)
    ctx.rectangle(60, -27, 2, 54)
    ctx.fill()
    drawText(ctx, "VORL", 45, 0, 10, RED_DEEP, 1.2)
    # Round shading of the glass: dark sides, a light band.
    g = cairo.LinearGradient(0, -26, 0, 26)
    g.add_color_stop_rgba(0, 0, 0, 0, 0.35)
    g.add_color_stop_rgba(0.22, 1, 1, 1, 0.10)
    g.add_color_stop_rgba(0.5, 0, 0, 0, 0)
    g.add_color_stop_rgba(1, 0, 0, 0, 0.40)
    ctx.set_source(g)
    ctx.paint()
    ctx.restore()
    # Glints along the glass, a little different in every frame.
    glint = 0.60 + 0.25 * math.sin(frame * 1.7 + 0.4)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_source_rgba(1, 1, 1, glint)
    ctx.set_line_width(3.4)
    ctx.move_to(7 + 0.6 * frame, -18.5)
    ctx.line_to(19 + 0.6 * frame, -18.5)
    ctx.stroke()
    ctx.move_to(70, -18.5)
    ctx.line_to(87, -18.5)
    ctx.stroke()
    ctx.set_line_width(1.4)
    ctx.set_source_rgba(1, 1, 1, 0.55 * glint)
    ctx.move_to(118, -5.5)
    ctx.line_to(137, -5.5)
    ctx.stroke()
    ctx.arc(96 + frame % 3, -17 + (frame % 2), 1.6 + 0.4 * (frame % 2), 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, 0.9 * glint)
    ctx.fill()
    # Outline and the lip.
    bottleOutline(ctx)
    ctx.set_source_rgba(0.10, 0.03, 0.02, 0.9)
    ctx.set_line_width(1.6)
    ctx.stroke()
    ctx.rectangle(139, -11, 7, 22)
    ctx.set_source_rgba(1, 1, 1, 0.25)
    ctx.fill()
    return s


STREAM_END = WHITEBAR_Y


def streamPath(ctx, frame, width):
    wob = [0.0, 0.6, -0.5, 0.9, -0.8, 0.3][frame]
    x0, y0 = MOUTH[0] + 1, MOUTH[1] + 2
    pts = []
    for i in range(0, 61):
        t = i / 60
        y = y0 + (STREAM_END - y0) * t
        drift = 7 * (1 - math.exp(-t * 9)) + wob * math.sin(t * 11 + frame)
        w = width * (1.25 - 0.45 * t) + 1.4 * (1 - math.exp(-t * 30))
        pts.append((x0 + drift, y, w))
    ctx.move_to(pts[0][0] - pts[0][2] / 2, pts[0][1])
    for x, y, w in pts:
        ctx.line_to(x - w / 2, y)
    for x, y, w in reversed(pts):
        ctx.line_to(x + w / 2, y)
    ctx.close_path()


def stream(frame):
    s = surface(SIDE, SIDE)
    ctx = cairo.Context(s)
    widths = [6.0, 6.6, 5.6, 7.0, 6.2, 5.8]
    streamPath(ctx, frame, widths[frame] + 5)
    ctx.set_source_rgba(1, 0.8, 0.4, 0.18)
    ctx.fill()
    streamPath(ctx, frame, widths[frame])
    g = cairo.LinearGradient(0, MOUTH[1], 0, STREAM_END)
    g.add_color_stop_rgba(0, 1.0, 0.74, 0.28, 0.97)
    g.add_color_stop_rgba(0.35, 1.0, 0.70, 0.24, 0.92)
    g.add_color_stop_rgba(1, 1.0, 0.66, 0.22, 0.55)
    ctx.set_source(g)
    ctx.fill()
    streamPath(ctx, frame, widths[frame] * 0.3)
    ctx.set_source_rgba(1, 0.97, 0.8, 0.7)
    ctx.fill()
    rnd = Lcg(500 + frame)
    for _ in range(4):
        y = rnd.between(MOUTH[1] + 30, STREAM_END - 20)
        x = MOUTH[0] + 8 + rnd.between(-9, 9)
        r = rnd.between(1.0, 2.0)
        ctx.arc(x, y, r, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 0.82, 0.4, 0.9)
        ctx.fill()
    return s


# Knobs --------------------------------------------------------------------

def knob(side):
    """A round dark knob; only concentric shading, so it may turn freely."""
    s = surface(side, side)
    ctx = cairo.Context(s)
    c = side / 2
    k = side / 160
    # Halo.
    g = cairo.RadialGradient(c, c, c * 0.86, c, c, c)
    g.add_color_stop_rgba(0, 0, 0, 0, 0.45)
    g.add_color_stop_rgba(1, 0, 0, 0, 0)
    ctx.set_source(g)
    ctx.arc(c, c, c, 0, 2 * math.pi)
    ctx.fill()
    # Knurled skirt.
    rOuter = c * 0.92
    teeth = 40 if side > 100 else 28
    ctx.arc(c, c, rOuter, 0, 2 * math.pi)
    ctx.set_source_rgb(0.10, 0.09, 0.09)
    ctx.fill()
    for i in range(teeth):
        a = 2 * math.pi * i / teeth
        ctx.move_to(c + math.cos(a) * rOuter * 0.80, c + math.sin(a) * rOuter * 0.80)
        ctx.line_to(c + math.cos(a) * rOuter * 0.985, c + math.sin(a) * rOuter * 0.985)
    ctx.set_source_rgba(1, 1, 1, 0.10)
    ctx.set_line_width(max(1.0, 2.2 * k))
    ctx.stroke()
    ctx.arc(c, c, rOuter - 0.5, 0, 2 * math.pi)
    ctx.set_source_rgba(0, 0, 0, 0.8)
    ctx.set_line_width(1)
    ctx.stroke()
    # Cap: spun metal in rings.
    rCap = rOuter * 0.78
    g = cairo.RadialGradient(c, c, 0, c, c, rCap)
    g.add_color_stop_rgb(0, 0.30, 0.28, 0.27)
    g.add_color_stop_rgb(0.85, 0.20, 0.19, 0.185)
    g.add_color_stop_rgb(1, 0.13, 0.12, 0.12)
    ctx.set_source(g)
    ctx.arc(c, c, rCap, 0, 2 * math.pi)
    ctx.fill()
    rings = int(rCap / (2.0 * k + 1))
    for i in range(1, rings):
        r = rCap * i / rings
        ctx.arc(c, c, r, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, 0.035 if i % 2 else 0.0)
        ctx.set_line_width(1)
        ctx.stroke()
    ctx.arc(c, c, rCap, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, 0.22)
    ctx.set_line_width(max(1.0, 1.4 * k))
    ctx.stroke()
    # Pointer from near the middle to the skirt, straight up.
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    w = max(3.0, 7 * k)
    ctx.move_to(c, c - rCap * 0.30)
    ctx.line_to(c, c - rOuter * 0.93)
    ctx.set_source_rgba(0, 0, 0, 0.6)
    ctx.set_line_width(w + 2)
    ctx.stroke()
    ctx.move_to(c, c - rCap * 0.30)
    ctx.line_to(c, c - rOuter * 0.93)
    ctx.set_source_rgb(*INK)
    ctx.set_line_width(w)
    ctx.stroke()
    ctx.arc(c, c - rOuter * 0.93, w * 0.45, 0, 2 * math.pi)
    ctx.set_source_rgb(*GOLD)
    ctx.fill()
    return s


# Small buttons and icons -----------------------------------------------------

def arrow(w, h, pointsLeft, colour, light):
    s = surface(w, h)
    ctx = cairo.Context(s)
    m = 2.0
    tip, base = (m, w - m) if pointsLeft else (w - m, m)
    ctx.move_to(tip, h / 2)
    ctx.line_to(base, m)
    ctx.line_to(base, h - m)
    ctx.close_path()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_width(3)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, *light)
    g.add_color_stop_rgb(1, *colour)
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.stroke()
    return s


def opener(word):
    s = surface(57, 22)
    ctx = cairo.Context(s)
    roundedRect(ctx, 1, 1, 55, 20, 10)
    ctx.set_source_rgba(0.06, 0.02, 0.02, 0.72)
    ctx.fill_preserve()
    ctx.set_source_rgb(*GREEN)
    ctx.set_line_width(1.5)
    ctx.stroke()
    drawText(ctx, word, 28.5, 11, 10.5, INK, 1.1)
    return s


def musicNote():
    s = surface(24, 24)
    ctx = cairo.Context(s)
    ctx.set_source_rgb(*INK)
    for cx in (6.5, 17.5):
        ctx.save()
        ctx.translate(cx, 19)
        ctx.rotate(-0.45)
        ctx.scale(4.2, 3.0)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.fill()
        ctx.rectangle(cx + 2.4, 4.5, 1.9, 14.5)
        ctx.fill()
    ctx.move_to(8.9, 3)
    ctx.line_to(21.4, 1)
    ctx.line_to(21.4, 5.5)
    ctx.line_to(8.9, 7.5)
    ctx.close_path()
    ctx.fill()
    return s


def flamePath(ctx, k, cx, base):
    ctx.move_to(cx, base)
    ctx.curve_to(cx - 11 * k, base, cx - 12 * k, base - 10 * k, cx - 7 * k, base - 17 * k)
    ctx.curve_to(cx - 5 * k, base - 12 * k, cx - 3 * k, base - 12 * k, cx - 2 * k, base - 13 * k)
    ctx.curve_to(cx - 4 * k, base - 19 * k, cx, base - 24 * k, cx + 2 * k, base - 27 * k)
    ctx.curve_to(cx + 3 * k, base - 21 * k, cx + 12 * k, base - 15 * k, cx + 10 * k, base - 6 * k)
    ctx.curve_to(cx + 9 * k, base - 1 * k, cx + 5 * k, base, cx, base)
    ctx.close_path()


def fire():
    s = surface(30, 30)
    ctx = cairo.Context(s)
    flamePath(ctx, 1.0, 15, 28.5)
    g = cairo.LinearGradient(0, 2, 0, 29)
    g.add_color_stop_rgb(0, 1.0, 0.45, 0.12)
    g.add_color_stop_rgb(1, 1.0, 0.80, 0.30)
    ctx.set_source(g)
    ctx.fill()
    flamePath(ctx, 0.5, 15.5, 28)
    ctx.set_source_rgb(1.0, 0.93, 0.62)
    ctx.fill()
    return s


def cross(side, colour):
    s = surface(side, side)
    ctx = cairo.Context(s)
    k = side / 300
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_width(52 * k)
    ctx.move_to(62 * k, 62 * k)
    ctx.line_to(238 * k, 238 * k)
    ctx.move_to(238 * k, 62 * k)
    ctx.line_to(62 * k, 238 * k)
    ctx.set_source_rgb(*colour)
    ctx.stroke()
    return s


def bpmBackground():
    s = surface(170, 28)
    ctx = cairo.Context(s)
    roundedRect(ctx, 0, 0, 170, 28, 6)
    ctx.set_source_rgb(0.55, 0.42, 0.72)
    ctx.fill()
    roundedRect(ctx, 1, 1, 168, 26, 5)
    g = cairo.LinearGradient(0, 0, 0, 28)
    g.add_color_stop_rgb(0, 0.05, 0.02, 0.08)
    g.add_color_stop_rgb(1, 0.13, 0.06, 0.19)
    ctx.set_source(g)
    ctx.fill()
    return s


def vintageStyle(index):
    s = surface(92, 92)
    ctx = cairo.Context(s)
    ctx.arc(46, 46, 45, 0, 2 * math.pi)
    ctx.set_source_rgba(0, 0, 0, 0.35)
    ctx.fill()
    ctx.arc(46, 46, 42, 0, 2 * math.pi)
    g = cairo.RadialGradient(46, 46, 4, 46, 46, 42)
    g.add_color_stop_rgb(0, 0.20, 0.06, 0.05)
    g.add_color_stop_rgb(1, 0.08, 0.02, 0.02)
    ctx.set_source(g)
    ctx.fill()
    ctx.arc(46, 46, 40, 0, 2 * math.pi)
    ctx.set_source_rgb(*CREAM)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.arc(46, 46, 34, 0, 2 * math.pi)
    ctx.set_source_rgba(CREAM[0], CREAM[1], CREAM[2], 0.35)
    ctx.set_line_width(1)
    ctx.stroke()
    if index == 0:
        drawText(ctx, "OFF", 46, 46, 24, (0.75, 0.70, 0.66), 1.5)
    else:
        drawText(ctx, str(index), 46, 46, 44, GOLD)
    return s


def vintageArrow(pointsLeft):
    return arrow(40, 39, pointsLeft, (0.93, 0.89, 0.82), (1.0, 0.98, 0.95))


def graphicsLabel(on):
    s = surface(164, 29)
    ctx = cairo.Context(s)
    w = drawText(ctx, "GRAPHICS:", 2, 14.5, 19, RED_TEXT, 0.8, "left")
    drawText(ctx, "ON" if on else "OFF", 2 + w + 7, 14.5, 19, GREEN if on else (0.55, 0.42, 0.40), 0.8, "left")
    return s


def hand():
    """A pointing hand: index finger up on the left, a closed fist, and two
    small strokes beside the fingertip for the clicks."""
    s = surface(25, 29)
    ctx = cairo.Context(s)
    ctx.set_source_rgb(*RED_TEXT)
    roundedRect(ctx, 5, 5, 5.2, 15, 2.6)
    ctx.fill()
    roundedRect(ctx, 5, 14, 15.5, 14.5, 4.5)
    ctx.fill()
    for x in (10.2, 13.7):
        roundedRect(ctx, x, 12.4, 3.8, 6, 1.9)
        ctx.fill()
    roundedRect(ctx, 17.2, 13.4, 3.6, 6, 1.8)
    ctx.fill()
    ctx.save()
    ctx.translate(4.5, 21.5)
    ctx.rotate(-0.5)
    roundedRect(ctx, -4.2, -2.3, 8, 4.6, 2.3)
    ctx.restore()
    ctx.fill()
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_width(1.5)
    for x0, y0, x1, y1 in ((13, 5.5, 16, 3.5), (13.5, 9, 17.5, 8.5)):
        ctx.move_to(x0, y0)
        ctx.line_to(x1, y1)
    ctx.stroke()
    ctx.set_source_rgba(1, 1, 1, 0.85)
    ctx.set_line_width(0.9)
    for x in (10.2, 13.9, 17.3):
        ctx.move_to(x, 18.5)
        ctx.line_to(x, 21)
    ctx.stroke()
    return s


# Front panel labels -----------------------------------------------------------

def loadJson(name):
    with open(os.path.join(ARTWORK, name)) as f:
        return json.load(f)


def words(layout):
    s = surface(SIDE, SIDE)
    ctx = cairo.Context(s)
    plates = layout["plates"]
    # Wordmark.
    drawText(ctx, "VORL", 20, 52, 34, RED_DEEP, 3, "left")
    drawText(ctx, "COLOUR  MACHINE", 21, 80, 8, RED_MID, 1.6, "left")
    x, y, w, h = plates["readout"]
    displayPlate(ctx, x, y, w, h, 6)
    x, y, w, h = plates["rail"]
    roundedRect(ctx, x, y, w, h, 8)
    ctx.set_source_rgba(PLATE[0], PLATE[1], PLATE[2], 0.82)
    ctx.fill()
    for name in ("eqNameButton", "distNameButton", "chorusNameButton", "verbNameButton"):
        displayPlate(ctx, *layout["controls"][name], r=4)
    for x, y, w, h in plates["toggles"]:
        roundedRect(ctx, x, y, w, h, 7)
        ctx.set_source_rgba(PLATE[0], PLATE[1], PLATE[2], 0.82)
        ctx.fill()
    for item in layout["labels"]:
        label(ctx, item["text"], item["rect"], item["size"], item.get("plate", True), item.get("rule", False))
    return s


# Effect panels -----------------------------------------------------------------

def sliderGeometry(x, y, w, h, box):
    """Track line and value box of a horizontal slider as the window lays it out."""
    indent = min(12, int(h * 0.5))
    if box == "right":
        boxRect = (x + w - 80 + 4, y + (h - 20 - 3) // 2, 76, 20)
        track = (x + indent, x + w - 110 - indent, y + h / 2)
    else:
        bh = min(20, h - 15)
        boxRect = (x + (w - 80) // 2, y + h - bh, 80, bh)
        track = (x + indent, x + w - indent, y + (h - bh) / 2)
    return track, boxRect


def intersects(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def groove(ctx, x0, x1, y, accent):
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.move_to(x0, y)
    ctx.line_to(x1, y)
    ctx.set_source_rgba(0, 0, 0, 0.75)
    ctx.set_line_width(6)
    ctx.stroke()
    ctx.move_to(x0, y + 1.5)
    ctx.line_to(x1, y + 1.5)
    ctx.set_source_rgba(1, 1, 1, 0.18)
    ctx.set_line_width(1)
    ctx.stroke()
    for colour, alpha, dy in (((0, 0, 0), 0.45, 1), (accent, 0.8, 0)):
        for i in range(11):
            tx = x0 + (x1 - x0) * i / 10 + dy
            ctx.move_to(tx, y - 7.5 + dy)
            ctx.line_to(tx, y - 5 + dy)
        rgba(ctx, colour, alpha)
        ctx.stroke()


def lightPlate(ctx, x, y, w, h):
    roundedRect(ctx, x, y, w, h, 4)
    ctx.set_source_rgb(*CREAM)
    ctx.fill()
    roundedRect(ctx, x + 0.5, y + 0.5, w - 1, h - 1, 4)
    ctx.set_source_rgba(0, 0, 0, 0.5)
    ctx.set_line_width(1)
    ctx.stroke()


def panelTitle(ctx, title, caption, accent):
    drawText(ctx, title, SIDE / 2, 46, 34, INK, 6)
    w = drawText(ctx, caption, SIDE / 2, 74, 10, accent, 3)
    ctx.set_line_width(1)
    rgba(ctx, accent, 0.6)
    for a, b in ((SIDE / 2 - w / 2 - 60, SIDE / 2 - w / 2 - 12), (SIDE / 2 + w / 2 + 12, SIDE / 2 + w / 2 + 60)):
        ctx.move_to(a, 74.5)
        ctx.line_to(b, 74.5)
    ctx.stroke()


def ornament(ctx, kind, rect, accent):
    """A quiet drawing of what the panel does, in a free corner."""
    x, y, w, h = rect
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    if kind == "curve":
        rgba(ctx, accent, 0.22)
        ctx.set_line_width(1)
        ctx.move_to(x, y + h / 2)
        ctx.line_to(x + w, y + h / 2)
        ctx.move_to(x + w / 2, y)
        ctx.line_to(x + w / 2, y + h)
        ctx.stroke()
        for i in range(41):
            t = i / 20 - 1
            v = math.tanh(2.6 * t) if t > 0 else math.tanh(1.5 * t) * 0.8
            px, py = x + w / 2 + t * w / 2, y + h / 2 - v * h * 0.45
            ctx.line_to(px, py) if i else ctx.move_to(px, py)
        rgba(ctx, accent, 0.7)
        ctx.set_line_width(2.2)
        ctx.stroke()
    elif kind == "decay":
        bars = 34
        for i in range(bars):
            t = i / bars
            amp = math.exp(-3.2 * t) * (0.55 + 0.45 * abs(math.sin(i * 2.3)))
            bx = x + 4 + (w - 8) * t
            ctx.move_to(bx, y + h / 2 - amp * h / 2)
            ctx.line_to(bx, y + h / 2 + amp * h / 2)
        rgba(ctx, accent, 0.45)
        ctx.set_line_width(3)
        ctx.stroke()
    elif kind == "waves":
        for phase, alpha in ((0.0, 0.55), (1.1, 0.35), (2.2, 0.2)):
            for i in range(121):
                t = i / 120
                px = x + t * w
                py = y + h / 2 + math.sin(t * 2 * math.pi * 3 + phase) * h * 0.4 * (0.8 + 0.2 * math.sin(t * 7))
                ctx.line_to(px, py) if i else ctx.move_to(px, py)
            rgba(ctx, accent, alpha)
            ctx.set_line_width(2)
            ctx.stroke()


def panel(panelLayout):
    s = surface(SIDE, SIDE)
    ctx = cairo.Context(s)
    accent = hexColour(panelLayout["accent"])
    plates = panelLayout.get("labelPlates", False)
    panelTitle(ctx, panelLayout["title"], panelLayout["caption"], accent)
    box = panelLayout["box"]
    taken = [tuple(panelLayout["close"])]
    for x, y, w, h, *rest in panelLayout["sliders"]:
        taken.append((x, y, w, h))
    for item in panelLayout.get("buttons", []) + panelLayout.get("readouts", []) + panelLayout.get("toggles", []):
        taken.append(tuple(item[:4]))
    for x, y, w, h, text, *side in panelLayout["sliders"]:
        (x0, x1, ty), boxRect = sliderGeometry(x, y, w, h, box)
        groove(ctx, x0, x1, ty, accent)
        bx, by, bw, bh = boxRect
        if box == "right":
            lightPlate(ctx, bx - 1, by - 1, bw + 2, bh + 2)
        else:
            displayPlate(ctx, bx, by, bw, bh, 4)
        where = side[0] if side else panelLayout["labelSide"]
        setFont(ctx, 11)
        tw = textWidth(ctx, text, labelTracking(11)) + 14
        if where == "above":
            rect = ((x0 + x1) / 2 - tw / 2, y - 17, tw, 15)
        else:
            rect = (x - 8 - tw, ty - 7.5, tw, 15)
        assert not any(intersects(rect, t) for t in taken), "label %r lies on a control" % text
        label(ctx, text, rect, 11, plates)
    for x, y, w, h, text in panelLayout.get("buttons", []):
        lightPlate(ctx, x, y, w, h)
        setFont(ctx, 11)
        tw = textWidth(ctx, text, labelTracking(11)) + 14
        label(ctx, text, (x - 11 - tw, y + h / 2 - 7.5, tw, 15), 11, plates)
    for kind, rect in panelLayout.get("ornaments", []):
        assert not any(intersects(rect, t) for t in taken), "ornament %r lies on a control" % kind
        ornament(ctx, kind, rect, accent)
    for x, y, w, h in panelLayout.get("toggles", []):
        roundedRect(ctx, x - 4, y - 4, w + 8, h + 8, 6)
        ctx.set_source_rgba(0, 0, 0, 0.55)
        ctx.fill()
        drawText(ctx, "SYNC", x + w + 7, y + h / 2, 9, INK, 1.0, "left", 0.8)
    return s


# Writing and the contact sheet --------------------------------------------------

def pictures():
    layout = loadJson("frontPanel.json")
    panels = loadJson("panels.json")
    out = {}
    red = backgroundRed()
    out["backgroundred.png"] = red
    for i in range(6):
        out["liquid%d.png" % (i + 1)] = liquid(i)
        out["bottle%d.png" % (i + 1)] = bottle(i)
        out["wave%d.png" % (i + 1)] = stream(i)
    out["whitebar.png"] = whiteBar()
    out["words.png"] = words(layout)
    out["backgroundoff.png"] = frontPanel(out, 100, 0)
    out["LargeKnob.png"] = knob(160)
    out["MediumKnob.png"] = knob(116)
    out["SmallKnob.png"] = knob(54)
    redArrow, redLight = (0.72, 0.10, 0.12), (0.93, 0.26, 0.24)
    greenArrow, greenLight = (0.22, 0.55, 0.22), (0.45, 0.80, 0.40)
    out["LargeLeftArrowRed.png"] = arrow(28, 39, True, redArrow, redLight)
    out["LargeRightArrowRed.png"] = arrow(28, 39, False, redArrow, redLight)
    out["SmallLeftArrowGreen.png"] = arrow(20, 28, True, greenArrow, greenLight)
    out["SmallRightArrowGreen.png"] = arrow(20, 28, False, greenArrow, greenLight)
    out["SmallLeftArrowRed.png"] = arrow(20, 28, True, redArrow, redLight)
    out["SmallRightArrowRed.png"] = arrow(20, 28, False, redArrow, redLight)
    for name, word in (("shapeButton", "SHAPE"), ("heatbutton", "HEAT"), ("spicebutton", "SPICE"),
                       ("depthbutton", "DEPTH")):
        out[name + ".png"] = opener(word)
    out["music.png"] = musicNote()
    out["fire.png"] = fire()
    for name in ("shape", "heat", "spice", "depth"):
        out[name + ".png"] = panel(panels[name])
    out["x.png"] = cross(300, (0xD9 / 255, 0x2D / 255, 0x27 / 255))
    out["bpmbackground.png"] = bpmBackground()
    for i in range(8):
        out["vintage%d.png" % i] = vintageStyle(i)
    out["vintageleft.png"] = vintageArrow(True)
    out["vintageright.png"] = vintageArrow(False)
    out["gon.png"] = graphicsLabel(True)
    out["goff.png"] = graphicsLabel(False)
    out["twoclicks.png"] = hand()
    return out, layout, panels


def frontPanel(p, sauce, frame):
    """The window's picture as the editor layers it, with rev Ozidu at sauce."""
    s = surface(SIDE, SIDE)
    ctx = cairo.Context(s)
    layers = [(p["backgroundred.png"], 0), (p["liquid%d.png" % (frame + 1)], (100 - int(sauce)) * 4),
              (p["whitebar.png"], 0), (p["bottle%d.png" % (frame + 1)], 0),
              (p["wave%d.png" % (frame + 1)], 0), (p["words.png"], 0)]
    for img, dy in layers:
        ctx.set_source_surface(img, 0, dy)
        ctx.rectangle(0, 0, SIDE, SIDE)
        ctx.fill()
    return s


def writePngs(pics, outDir, optimise):
    os.makedirs(outDir, exist_ok=True)
    for name, img in sorted(pics.items()):
        path = os.path.join(outDir, name)
        img.write_to_png(path)
        if optimise:
            subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", path], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "resources", "images"))
    parser.add_argument("--sheet", default=os.path.join(ROOT, "docs", "artwork-sheet.png"))
    parser.add_argument("--no-optimise", action="store_true")
    args = parser.parse_args()
    pics, layout, panels = pictures()
    writePngs(pics, args.out, not args.no_optimise)
    import contactSheet
    contactSheet.write(pics, layout, panels, args.sheet)


if __name__ == "__main__":
    main()
