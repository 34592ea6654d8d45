"""The artwork's contact sheet: every picture at 1:1 on a checkerboard, named,
then the pictures as the window puts them together."""

import math

import cairo

from makeArtwork import FONT, SIDE, frontPanel, hexColour
GAP = 24
WIDTH = 3 * SIDE + 4 * GAP
CAPTION = 22


def checker(ctx, x, y, w, h):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    ctx.set_source_rgb(0.80, 0.80, 0.80)
    ctx.paint()
    ctx.set_source_rgb(0.62, 0.62, 0.62)
    for yy in range(int(y), int(y + h), 8):
        for xx in range(int(x) + ((yy - int(y)) // 8 % 2) * 8, int(x + w), 16):
            ctx.rectangle(xx, yy, 8, 8)
    ctx.fill()
    ctx.restore()


def caption(ctx, text, x, y):
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(14)
    ctx.set_source_rgb(0.9, 0.9, 0.9)
    ctx.move_to(x, y + 15)
    ctx.show_text(text)


def place(ctx, img, x, y):
    ctx.set_source_surface(img, x, y)
    ctx.rectangle(x, y, img.get_width(), img.get_height())
    ctx.fill()


def panelOverFills(pics, name, panelLayout):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, SIDE, SIDE)
    ctx = cairo.Context(s)
    ctx.set_source_rgba(*hexColour(panelLayout["fill"]))
    ctx.paint()
    for x, y, w, h, colour in panelLayout["bands"]:
        ctx.set_source_rgba(*hexColour(colour))
        ctx.rectangle(x, y, w, h)
        ctx.fill()
    place(ctx, pics[name + ".png"], 0, 0)
    # Stand-ins for what the window draws: thumbs, value texts, close cross.
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(14)
    for x, y, w, h, *rest in panelLayout["sliders"]:
        indent = min(12, int(h * 0.5))
        if panelLayout["box"] == "right":
            tx, ty, bx, by = x + indent + 90, y + h / 2, x + w - 76 + 38, y + 10
            colour = (0x9C / 255, 0x1C / 255, 0x20 / 255)
        else:
            bh = min(20, h - 15)
            tx, ty, bx, by = x + w / 2, y + (h - bh) / 2, x + w / 2, y + h - bh / 2
            colour = (1, 1, 1)
        ctx.new_path()
        ctx.arc(tx, ty, 6, 0, 2 * math.pi)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill_preserve()
        ctx.set_source_rgb(0, 0, 0)
        ctx.set_line_width(2)
        ctx.stroke()
        text = "1234.5 Hz"
        e = ctx.text_extents(text)
        ctx.set_source_rgb(*colour)
        ctx.move_to(bx - e.x_advance / 2, by + 5)
        ctx.show_text(text)
        ctx.new_path()
    for x, y, w, h, *rest in panelLayout.get("buttons", []):
        e = ctx.text_extents("Quadratic")
        ctx.set_source_rgb(0x9C / 255, 0x1C / 255, 0x20 / 255)
        ctx.set_font_size(12)
        ctx.move_to(x + w / 2 - e.x_advance / 2, y + h / 2 + 4)
        ctx.show_text("Quadratic")
        ctx.set_font_size(14)
    for i, (x, y, w, h) in enumerate(panelLayout.get("toggles", [])):
        note = scaled(pics["music.png"], w)
        if i == 1:
            ctx.set_source_rgb(1, 1, 1)
            ctx.mask_surface(note, x, y)
        else:
            ctx.set_source_surface(note, x, y)
            ctx.paint_with_alpha(0.3)
    if panelLayout.get("readouts"):
        place(ctx, pics["bpmbackground.png"], *panelLayout["readouts"][1][:2])
        textIn(ctx, "1/8 DOTTED", panelLayout["readouts"][1], 15, (1, 1, 1))
    cx, cy, cw, ch = panelLayout["close"]
    ctx.set_source_surface(scaled(pics["x.png"], cw), cx, cy)
    ctx.paint_with_alpha(0.6)
    return s


def scaled(img, side):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, side, side)
    ctx = cairo.Context(s)
    ctx.scale(side / img.get_width(), side / img.get_height())
    ctx.set_source_surface(img, 0, 0)
    ctx.paint()
    return s


def textIn(ctx, text, rect, size, colour):
    x, y, w, h = rect
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(size)
    e = ctx.text_extents(text)
    ctx.set_source_rgb(*colour)
    ctx.move_to(x + w / 2 - e.x_advance / 2, y + h / 2 + size * 0.36)
    ctx.show_text(text)
    ctx.new_path()


KNOBS = {"sauceKnob": "LargeKnob.png", "eqOverallKnob": "MediumKnob.png", "distOverallKnob": "MediumKnob.png",
         "chorusOverallKnob": "MediumKnob.png", "verbOverallKnob": "MediumKnob.png"}
ARROWS = {"presetPrevButton": "LargeLeftArrowRed.png", "presetNextButton": "LargeRightArrowRed.png"}


def withControls(pics, layout, panel, sauce):
    """The front panel with stand-ins for what the window draws over it."""
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, SIDE, SIDE)
    ctx = cairo.Context(s)
    place(ctx, panel, 0, 0)
    controls = layout["controls"]
    for i, (name, (x, y, w, h)) in enumerate(controls.items()):
        if name.endswith("Knob"):
            img = pics[KNOBS.get(name, "SmallKnob.png")]
            n = sauce / 100 if name == "sauceKnob" else (i * 0.37) % 1
            ctx.save()
            ctx.translate(x + w / 2, y + h / 2)
            ctx.rotate(n * 5.06 - 2.53)
            ctx.set_source_surface(img, -w / 2, -h / 2)
            ctx.paint()
            ctx.restore()
        elif name.endswith("PrevButton") or name.endswith("NextButton"):
            img = pics[ARROWS.get(name, ("SmallLeftArrowGreen.png" if "Prev" in name else "SmallRightArrowGreen.png"))]
            place(ctx, img, x, y)
            if name in ARROWS:
                ctx.set_source_rgba(0x90 / 255, 0x20 / 255, 0x20 / 255, 0x70 / 255)
                ctx.mask_surface(img, x, y)
    x, y, w, h = controls["distPanelButton"]
    place(ctx, pics["heatbutton.png"], x, y)
    ctx.set_source_rgba(0x60 / 255, 0xB7 / 255, 0x4D / 255, 0x17 / 255)
    ctx.mask_surface(pics["heatbutton.png"], x, y)
    textIn(ctx, "VINTAGE WARMTH", controls["presetManagerButton"], 18, (0xD4 / 255,) * 3)
    for name, text in (("eqNameButton", "Air Lift"), ("distNameButton", "Tape Push"),
                       ("chorusNameButton", "Wide Drift"), ("verbNameButton", "Gold Plate")):
        textIn(ctx, text, controls[name], 12, (0x48 / 255, 0xA4 / 255, 0x48 / 255))
    for name, icon, on in (("speedSyncButton", "music.png", True), ("delaySyncButton", "music.png", False),
                           ("vintageButton", "fire.png", False)):
        x, y, w, h = controls[name]
        img = scaled(pics[icon], w)
        if on:
            ctx.set_source_rgb(1, 1, 1)
            ctx.mask_surface(img, x, y)
        else:
            ctx.set_source_surface(img, x, y)
            ctx.paint_with_alpha(0.3)
    return s


def vintagePanel(pics, style):
    """The vintage panel as the window paints it, with its pictures."""
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, 365, 200)
    ctx = cairo.Context(s)
    ctx.set_source_rgb(0xDD / 255, 0x35 / 255, 0x2A / 255)
    ctx.paint()
    ctx.set_source_rgb(0, 0, 0)
    ctx.set_line_width(5)
    ctx.rectangle(2.5, 2.5, 360, 195)
    ctx.stroke()
    ctx.set_source_rgb(0xD9 / 255, 0x2D / 255, 0x27 / 255)
    ctx.rectangle(5, 5, 355, 190)
    ctx.fill()
    ctx.set_source_rgb(1, 1, 1)
    ctx.rectangle(7.5, 7.5, 350, 185)
    ctx.stroke()
    place(ctx, pics["vintage%d.png" % style], 136, 75)
    place(ctx, pics["vintageleft.png"], 90, 100)
    place(ctx, pics["vintageright.png"], 238, 100)
    textIn(ctx, "Vintage", (0, 20, 365, 52), 50, (1, 1, 1))
    ctx.set_source_rgb(1, 1, 1)
    ctx.mask_surface(scaled(pics["x.png"], 20), 13, 13)
    return s


def presetScreen(pics, bank):
    """A module preset grid (or the bank viewer) with stand-in texts."""
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, SIDE, SIDE)
    ctx = cairo.Context(s)
    place(ctx, pics["backgroundred.png"], 0, 0)
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    cells = []
    if bank:
        for k in range(25):
            r, c = divmod(k, 5)
            cells.append((23 + 126 * c, 132 + 104 * r, 126, 104 if r < 4 else 102))
        size = 18
    else:
        for k in range(75):
            r, c = divmod(k, 5)
            y = int(r * 34.5 + 131.0)
            cells.append((24 + 126 * c, y, 126, 34))
        size = 12
    ctx.set_font_size(size)
    for i, (x, y, w, h) in enumerate(cells):
        ctx.rectangle(x + 0.5, y + 0.5, w - 1, h - 1)
        ctx.set_source_rgba(1, 0, 0, 0x61 / 255)
        ctx.set_line_width(1)
        ctx.stroke()
        text = "PRESET %d" % (i + 1)
        e = ctx.text_extents(text)
        ctx.set_source_rgb(1, 1, 1)
        ctx.move_to(x + w / 2 - e.x_advance / 2, y + h / 2 + size * 0.35)
        ctx.show_text(text)
    red = (0xAE / 255, 0x1D / 255, 0x21 / 255)
    if bank:
        ctx.set_font_size(25)
        for text, x, w, colour in (("Banks:", 17, 75, red), ("1", 87, 30, (0x60 / 255, 0xB7 / 255, 0x4D / 255)),
                                   ("2", 117, 30, red), ("3", 147, 30, red)):
            e = ctx.text_extents(text)
            ctx.set_source_rgb(*colour)
            ctx.move_to(x + w / 2 - e.x_advance / 2, 100 + 15 + 9)
            ctx.show_text(text)
        ctx.set_font_size(24)
        e = ctx.text_extents("Drag & Drop")
        ctx.set_source_rgb(*red)
        ctx.move_to(530 + 127 / 2 - e.x_advance / 2, 124)
        ctx.show_text("Drag & Drop")
        place(ctx, pics["gon.png"], 503, 23)
        hand = pics["twoclicks.png"]
        k = 30 / 29
        ctx.save()
        ctx.translate(500 + (30 - 25 * k) / 2, 96)
        ctx.scale(k, k)
        ctx.set_source_surface(hand, 0, 0)
        ctx.paint()
        ctx.restore()
        closeColour = (0xD9 / 255, 0x2D / 255, 0x27 / 255)
    else:
        closeColour = (0x60 / 255, 0x10 / 255, 0x10 / 255)
    mask = scaled(pics["x.png"], 29)
    ctx.set_source_rgb(*closeColour)
    ctx.mask_surface(mask, 21, 21)
    return s


def write(pics, layout, panels, path):
    small = sorted((n, p) for n, p in pics.items() if p.get_width() < SIDE)
    large = sorted((n, p) for n, p in pics.items() if p.get_width() >= SIDE)
    # Small pictures flow in rows.
    rows, row, x, rowH = [], [], GAP, 0
    measure = cairo.Context(cairo.ImageSurface(cairo.FORMAT_RGB24, 1, 1))
    measure.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    measure.set_font_size(14)
    for name, img in small:
        text = "%s  %dx%d" % (name, img.get_width(), img.get_height())
        w = max(img.get_width(), int(measure.text_extents(text).x_advance) + 8)
        if x + w + GAP > WIDTH:
            rows.append((row, rowH))
            row, x, rowH = [], GAP, 0
        row.append((name, img, x))
        x += w + GAP
        rowH = max(rowH, img.get_height())
    rows.append((row, rowH))
    smallH = sum(h + CAPTION + GAP for _, h in rows)
    cells = [("%s  %dx%d" % (n, p.get_width(), p.get_height()), p, True) for n, p in large]
    cells += [("front panel layers, rev Ozidu %d" % v, frontPanel(pics, v, f), False)
              for v, f in ((100, 0), (50, 2), (0, 4))]
    cells += [("front panel with stand-in controls, rev Ozidu %d" % v,
               withControls(pics, layout, frontPanel(pics, v, f), v), False)
              for v, f in ((100, 1), (50, 3), (0, 5))]
    cells += [("%s over its fills" % n, panelOverFills(pics, n, panels[n]), False)
              for n in ("shape", "heat", "spice", "depth")]
    vintage = cairo.ImageSurface(cairo.FORMAT_ARGB32, SIDE, SIDE)
    vctx = cairo.Context(vintage)
    place(vctx, withControls(pics, layout, frontPanel(pics, 70, 2), 70), 0, 0)
    place(vctx, vintagePanel(pics, 3), 156, 340)
    cells += [("vintage panel over the front panel", vintage, False),
              ("module preset grid", presetScreen(pics, False), False),
              ("bank viewer", presetScreen(pics, True), False)]
    height = GAP + smallH + math.ceil(len(cells) / 3) * (SIDE + CAPTION + GAP) + GAP
    sheet = cairo.ImageSurface(cairo.FORMAT_RGB24, WIDTH, height)
    ctx = cairo.Context(sheet)
    ctx.set_source_rgb(0.12, 0.12, 0.13)
    ctx.paint()
    y = GAP
    for row, rowH in rows:
        for name, img, x in row:
            caption(ctx, "%s  %dx%d" % (name, img.get_width(), img.get_height()), x, y)
            checker(ctx, x, y + CAPTION, img.get_width(), img.get_height())
            place(ctx, img, x, y + CAPTION)
        y += rowH + CAPTION + GAP
    for i, (text, img, board) in enumerate(cells):
        x = GAP + (i % 3) * (SIDE + GAP)
        yy = y + (i // 3) * (SIDE + CAPTION + GAP)
        caption(ctx, text, x, yy)
        if board:
            checker(ctx, x, yy + CAPTION, SIDE, SIDE)
        ctx.save()
        ctx.rectangle(x, yy + CAPTION, SIDE, SIDE)
        ctx.clip()
        place(ctx, img, x, yy + CAPTION)
        ctx.restore()
    sheet.write_to_png(path)
