#!/usr/bin/python3
"""Builds every picture of the screens from images.table.

Icons are glyph outlines of the Material Design Icons font (Debian package
fonts-materialdesignicons-webfont, its SVG font with named glyphs), drawn in the
colours and frame style of each icon set. Logos are wordmarks set in Roboto
(fonts-roboto-unhinted) and turned into outlines with fontTools. ".svg" names are
written as SVG (only what Qt's SVG Tiny renderer draws: paths, circles, rects,
fills, strokes, transforms); ".png" names are rendered from that SVG with
rsvg-convert at the size the table gives.

  generate_images.py --table images.table --list
      prints the relative path of every output file, one per line
  generate_images.py --table images.table --out DIR [--stamp FILE]
      writes every output below DIR
  generate_images.py --table images.table --out DIR --sheets SHEETDIR
      also renders one contact sheet PNG per icon set, to look at the icons
"""

import argparse
import concurrent.futures
import html
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

MDI_FONT = "/usr/share/fonts/svg/materialdesignicons-webfont/materialdesignicons-webfont.svg"
ROBOTO_DIR = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF"

IMAGE_EXTENSIONS = (".png", ".svg")
STATES = ("active", "inactive", "warning", "ok", "alert")
FRAMES = ("none", "circle", "square")
LOGO_STYLES = ("plain", "underline", "sun")


class TableError(Exception):
    pass


class Table:
    """The parsed table: icon sets, variant and model folders, folders, images."""

    def __init__(self):
        self.sets = []       # (name, {key: value})
        self.shared = None   # colours of the folders without an icon set
        self.variants = []   # (folder text, brand)
        self.models = []     # (folder text, brand)
        self.folders = {}    # family -> template
        self.icons = []      # dicts
        self.logos = []      # dicts

    def expand(self, family):
        """Every folder a family names: (folder path, icon set, variant text)."""
        template = self.folders[family]
        out = []
        set_names = [s[0] for s in self.sets] if "{set}" in template else [None]
        variant_names = [""] + [v[0] for v in self.variants] if "{variant}" in template else [""]
        for s in set_names:
            for v in variant_names:
                path = template.replace("{set}", (s or "") + "/").replace("{variant}", v)
                out.append((path, s, v))
        return out

    def outputs(self):
        """(relative output path, entry, icon set, variant) for every file."""
        out = []
        for entry in self.icons + self.logos:
            for folder, s, v in self.expand(entry["folder"]):
                out.append((folder + entry["name"], entry, s, v))
        seen = set()
        for path, entry, _, _ in out:
            if path in seen:
                raise TableError("%s: %s is made twice" % (entry["line"], path))
            seen.add(path)
        return out


def parse_size(text, where):
    m = re.fullmatch(r"(\d+)(?:x(\d+))?", text)
    if not m:
        raise TableError("%s: size %r is not N or WxH" % (where, text))
    w = int(m.group(1))
    return (w, int(m.group(2)) if m.group(2) else w)


def read_table(path):
    table = Table()
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            where = "%s:%d" % (os.path.basename(path), number)
            cols = line.split()
            kind = cols[0]
            if kind in ("set", "shared"):
                values = dict(c.split("=", 1) for c in cols[1 if kind == "shared" else 2:])
                for key in STATES + ("ink", "accent", "frame"):
                    if key not in values:
                        raise TableError("%s: icon set without %s" % (where, key))
                if values["frame"] not in FRAMES:
                    raise TableError("%s: unknown frame %s" % (where, values["frame"]))
                if kind == "shared":
                    table.shared = values
                else:
                    table.sets.append((cols[1], values))
            elif kind in ("variant", "model"):
                if len(cols) != 3 or not cols[1].endswith("/"):
                    raise TableError("%s: expected '%s <folder>/ <BRAND>'" % (where, kind))
                (table.variants if kind == "variant" else table.models).append((cols[1], cols[2]))
            elif kind == "folder":
                table.folders[cols[1]] = cols[2]
            elif kind == "icon":
                if len(cols) not in (8, 9):
                    raise TableError("%s: icon needs folder name glyph badge mark state size [tint]" % where)
                entry = dict(kind="icon", line=where, folder=cols[1], name=cols[2], glyph=cols[3], badge=cols[4],
                             mark=cols[5], state=cols[6], size=parse_size(cols[7], where),
                             tint=cols[8] if len(cols) == 9 else "-")
                if entry["state"] not in STATES:
                    raise TableError("%s: unknown state %s" % (where, entry["state"]))
                if entry["mark"] not in ("-", "slash"):
                    raise TableError("%s: unknown mark %s" % (where, entry["mark"]))
                table.icons.append(entry)
            elif kind == "logo":
                if len(cols) != 6:
                    raise TableError("%s: logo needs folder name weight style height" % where)
                entry = dict(kind="logo", line=where, folder=cols[1], name=cols[2], weight=cols[3],
                             style=cols[4], size=(0, int(cols[5])))
                if entry["style"] not in LOGO_STYLES:
                    raise TableError("%s: unknown logo style %s" % (where, entry["style"]))
                table.logos.append(entry)
            else:
                raise TableError("%s: unknown line kind %s" % (where, kind))
    if table.shared is None:
        raise TableError("no 'shared' line: the colours of the folders without an icon set")
    for entry in table.icons + table.logos:
        if entry["folder"] not in table.folders:
            raise TableError("%s: unknown folder %s" % (entry["line"], entry["folder"]))
        if not entry["name"].endswith(IMAGE_EXTENSIONS):
            raise TableError("%s: %s is neither .png nor .svg" % (entry["line"], entry["name"]))
    return table


# ---------------------------------------------------------------- icon glyphs

def load_glyphs(path):
    glyphs = {}
    for el in ET.parse(path).getroot().iter("{http://www.w3.org/2000/svg}glyph"):
        name, d = el.get("glyph-name"), el.get("d")
        if name and d:
            glyphs[name] = " ".join(d.split())
    return glyphs


def glyph_group(glyphs, name, colour, scale=1.0, cx=256.0, cy=256.0, halo=None):
    """A glyph of the 512-unit em box, y flipped (fonts point up), scaled about its
    centre and moved so that its centre lies at (cx, cy)."""
    if name.startswith("shape:"):
        raise TableError("a shape cannot be a badge")
    if name not in glyphs:
        raise TableError("no glyph named %s in the icon font" % name)
    # The em box spans y -64..448; its centre (256, 192) goes to (cx, cy).
    t = "matrix(%g 0 0 %g %g %g)" % (scale, -scale, cx - 256 * scale, cy + 192 * scale)
    stroke = ""
    if halo:
        stroke = ' stroke="%s" stroke-width="%g" stroke-linejoin="round"' % (halo[0], halo[1] / scale)
    return '<path transform="%s" fill="%s"%s d="%s"/>' % (t, colour, stroke, glyphs[name])


def icon_svg(glyphs, entry, colours):
    w, h = entry["size"]
    state_colour = colours[entry["state"]]
    fill = entry["tint"] if entry["tint"] != "-" else state_colour
    ink = colours["ink"]
    frame = colours["frame"]
    parts = []
    if entry["glyph"].startswith("shape:"):
        shape = entry["glyph"][6:]
        if shape != "pill":
            raise TableError("%s: unknown shape %s" % (entry["line"], shape))
        # A scroll-bar handle: a rounded bar with three grip lines, drawn in its own box.
        r = min(w, h) / 2.0
        parts.append('<rect x="0" y="0" width="%d" height="%d" rx="%g" ry="%g" fill="%s"/>' % (w, h, r, r, fill))
        for i in (-1, 0, 1):
            y = h / 2.0 + i * r * 0.5
            parts.append('<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (w * 0.3, y - 1, w * 0.4, 2, ink))
        return svg_document(w, h, "0 0 %d %d" % (w, h), parts)

    scale, cx, cy = 1.0, 256.0, 256.0
    if frame != "none":
        scale = 0.66
        if frame == "circle":
            parts.append('<circle cx="256" cy="256" r="236" fill="none" stroke="%s" stroke-width="22"/>' % state_colour)
        else:
            parts.append('<rect x="22" y="22" width="468" height="468" rx="104" ry="104" fill="none" '
                         'stroke="%s" stroke-width="22"/>' % state_colour)
    has_badge = entry["badge"] != "-"
    # With a badge the symbol keeps to the upper left, clear of the badge's disc at the
    # lower right: a badge must never cover letters or marks of the symbol (the "C" of
    # "A/C"). badge_at is the disc's centre.
    badge_at = 418.0 if frame == "none" else 400.0
    if has_badge:
        scale, cx, cy = (0.70, 179.0, 179.0) if frame == "none" else (0.52, 205.0, 205.0)
    main = glyph_group(glyphs, entry["glyph"], fill, scale, cx, cy)
    if entry["tint"] != "-" and entry["state"] == "inactive":
        # A tinted symbol keeps its colour; not chosen, it is drawn faded.
        main = main.replace("<path ", '<path fill-opacity="0.45" ', 1)
    parts.append(main)
    if entry["mark"] == "slash":
        # "Off": a bar across the symbol, set off from it by a dark rim.
        parts.append('<line x1="92" y1="92" x2="420" y2="420" stroke="%s" stroke-width="84" stroke-linecap="round"/>' % ink)
        parts.append('<line x1="92" y1="92" x2="420" y2="420" stroke="%s" stroke-width="44" stroke-linecap="round"/>' % state_colour)
    if has_badge:
        # The second symbol sits on a disc at the lower right, rimmed in the dark ink
        # so that it stays apart from the main symbol.
        parts.append('<circle cx="%g" cy="%g" r="90" fill="%s" stroke="%s" stroke-width="20"/>'
                     % (badge_at, badge_at, state_colour, ink))
        parts.append(glyph_group(glyphs, entry["badge"], ink, 0.30, badge_at, badge_at))
    return svg_document(w, h, "0 0 512 512", parts)


def svg_document(w, h, view_box, parts):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            'width="%d" height="%d" viewBox="%s">\n%s\n</svg>\n' % (w, h, view_box, "\n".join(parts)))


# ---------------------------------------------------------------- wordmarks

class Wordmarks:
    def __init__(self, font_dir):
        from fontTools.ttLib import TTFont  # Debian: python3-fonttools
        self.TTFont = TTFont
        self.font_dir = font_dir
        self.fonts = {}

    def font(self, weight):
        if weight not in self.fonts:
            path = os.path.join(self.font_dir, "Roboto-%s.ttf" % weight)
            if not os.path.exists(path):
                raise TableError("no Roboto weight %s (%s)" % (weight, path))
            self.fonts[weight] = self.TTFont(path)
        return self.fonts[weight]

    def outline(self, text, weight, tracking=0.06):
        """SVG path data of the text at 1 unit = 1 font unit, baseline at y 0 (y down),
        its advance width, and the bounds (x0, y0, x1, y1)."""
        from fontTools.pens.svgPathPen import SVGPathPen
        from fontTools.pens.transformPen import TransformPen
        from fontTools.pens.boundsPen import BoundsPen
        font = self.font(weight)
        glyph_set = font.getGlyphSet()
        cmap = font.getBestCmap()
        em = font["head"].unitsPerEm
        pen = SVGPathPen(glyph_set)
        bounds = BoundsPen(glyph_set)
        x = 0.0
        for ch in text:
            name = cmap.get(ord(ch))
            if name is None:
                raise TableError("Roboto has no glyph for %r" % ch)
            glyph = glyph_set[name]
            glyph.draw(TransformPen(pen, (1, 0, 0, -1, x, 0)))
            glyph.draw(TransformPen(bounds, (1, 0, 0, -1, x, 0)))
            x += glyph.width + tracking * em
        return pen.getCommands(), x - tracking * em, bounds.bounds, em


def brand_of(table, set_name, variant, name):
    """The brand a logo shows: its model folder, else its customer-variant folder,
    else the device line of its icon set."""
    for folder, brand in table.models:
        if name.startswith(folder):
            return brand
    for folder, brand in table.variants:
        if variant == folder:
            return brand
    return dict(table.sets)[set_name].get("brand", set_name.upper())


def logo_svg(wordmarks, glyphs, entry, colours, brand):
    d, advance, (x0, y0, x1, y1), em = wordmarks.outline(brand, entry["weight"])
    text_colour = colours["active"]
    accent = colours["accent"]
    parts = ['<path fill="%s" d="%s"/>' % (text_colour, d)]
    pad = em * 0.08
    left, top, right, bottom = x0 - pad, y0 - pad, x1 + pad, y1 + pad
    if entry["style"] == "underline":
        bar_top = y1 + em * 0.10
        parts.append('<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>'
                     % (x0, bar_top, x1 - x0, em * 0.06, accent))
        bottom = bar_top + em * 0.06 + pad
    elif entry["style"] == "sun":
        # The tanning logo: a sun before the wordmark.
        size = (y1 - y0) * 1.5
        cx, cy = x0 - size * 0.62, (y0 + y1) / 2.0
        parts.append(glyph_group(glyphs, "weather-sunny", accent, size / 430.0, cx, cy))
        left = cx - size / 2.0 - pad
        top = min(top, cy - size / 2.0 - pad)
        bottom = max(bottom, cy + size / 2.0 + pad)
    height = entry["size"][1]
    width = int(round(height * (right - left) / (bottom - top)))
    return svg_document(width, height, "%g %g %g %g" % (left, top, right - left, bottom - top), parts), (width, height)


# ---------------------------------------------------------------- output

def write_if_changed(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    if os.path.exists(path):
        with open(path, "rb" if mode == "wb" else "r", **({} if mode == "wb" else {"encoding": "utf-8"})) as f:
            if f.read() == data:
                return
    with open(path, mode, **({} if mode == "wb" else {"encoding": "utf-8"})) as f:
        f.write(data)


def render_png(rsvg, svg_text, size, out_path):
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as tmp:
        tmp.write(svg_text)
    try:
        png = subprocess.run([rsvg, "-w", str(size[0]), "-h", str(size[1]), "-f", "png", tmp.name],
                             check=True, stdout=subprocess.PIPE).stdout
    finally:
        os.unlink(tmp.name)
    write_if_changed(out_path, png)


def generate(table, out_dir, rsvg, glyph_font, font_dir):
    glyphs = load_glyphs(glyph_font)
    wordmarks = Wordmarks(font_dir) if table.logos else None
    set_colours = dict(table.sets)
    jobs = []
    svgs = {}
    for rel, entry, set_name, variant in table.outputs():
        colours = set_colours[set_name] if set_name else table.shared
        try:
            if entry["kind"] == "logo":
                text, size = logo_svg(wordmarks, glyphs, entry, colours,
                                      brand_of(table, set_name or table.sets[0][0], variant, entry["name"]))
            else:
                text, size = icon_svg(glyphs, entry, colours), entry["size"]
        except TableError as e:
            raise TableError("%s: %s" % (entry["line"], e))
        svgs[rel] = (text, entry, set_name, variant)
        path = os.path.join(out_dir, rel)
        if rel.endswith(".svg"):
            write_if_changed(path, text)
        else:
            jobs.append((text, size, path))
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
        for f in [pool.submit(render_png, rsvg, *job) for job in jobs]:
            f.result()
    return svgs


def contact_sheets(table, svgs, sheet_dir, rsvg):
    """One sheet per icon set: every icon of the set on the dark background it is
    shown on and on an active button face, with its file name."""
    os.makedirs(sheet_dir, exist_ok=True)
    for set_name, colours in table.sets + [(None, table.shared)]:
        # Variant folders repeat their icons; show each icon and logo brand once.
        items = [(rel, text) for rel, (text, entry, s, v) in sorted(svgs.items())
                 if s == set_name and entry["kind"] == "icon" and not v]
        logos = [(rel, text) for rel, (text, entry, s, v) in sorted(svgs.items())
                 if s == set_name and entry["kind"] == "logo" and rel.startswith("media-extern")
                 and (not v or entry["name"] == "Logo1.svg")]
        cols, cell_w, cell_h = 8, 230, 150
        rows = (len(items) + cols - 1) // cols
        logo_rows = (len(logos) + 3) // 4
        width, height = cols * cell_w, rows * cell_h + logo_rows * 110 + 20
        parts = ['<rect width="%d" height="%d" fill="%s"/>' % (width, height, colours.get("background", "#151515"))]
        for i, (rel, text) in enumerate(items):
            x, y = (i % cols) * cell_w, (i // cols) * cell_h
            face = colours.get("face", "#808080")
            parts.append('<rect x="%d" y="%d" width="96" height="96" rx="10" fill="%s"/>' % (x + 10, y + 8, "#2a2a2a"))
            parts.append('<rect x="%d" y="%d" width="96" height="96" rx="10" fill="%s"/>' % (x + 118, y + 8, face))
            inner = re.sub(r"^<\?xml[^>]*>\s*", "", text)
            for dx in (14, 122):
                parts.append(re.sub(r'width="\d+" height="\d+"', 'x="%d" y="%d" width="88" height="88"' % (x + dx, y + 12), inner, count=1))
            label = rel.split("/")[-1] if rel.count("/") <= 3 else "/".join(rel.split("/")[3:])
            parts.append('<text x="%d" y="%d" font-family="Roboto" font-size="13" fill="#f0f0f0">%s</text>'
                         % (x + 10, y + 124, html.escape(label)))
        y0 = rows * cell_h + 10
        for i, (rel, text) in enumerate(logos):
            x, y = (i % 4) * (width // 4), y0 + (i // 4) * 110
            inner = re.sub(r"^<\?xml[^>]*>\s*", "", text)
            parts.append(re.sub(r'width="\d+" height="\d+"', 'x="%d" y="%d" width="%d" height="60"' % (x + 10, y, width // 4 - 20), inner, count=1))
            parts.append('<text x="%d" y="%d" font-family="Roboto" font-size="12" fill="#c0c0c0">%s</text>'
                         % (x + 10, y + 80, html.escape("/".join(rel.split("/")[3:]))))
        sheet = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>' % (width, height, "\n".join(parts)))
        render_png(rsvg, sheet, (width, height), os.path.join(sheet_dir, "icons-%s.png" % (set_name or "shared")))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--table", required=True)
    ap.add_argument("--out")
    ap.add_argument("--list", action="store_true")
    ap.add_argument("--stamp")
    ap.add_argument("--sheets")
    ap.add_argument("--rsvg", default="rsvg-convert")
    ap.add_argument("--glyphs", default=MDI_FONT)
    ap.add_argument("--fonts", default=ROBOTO_DIR)
    args = ap.parse_args()
    try:
        table = read_table(args.table)
        if args.list:
            for rel, _, _, _ in table.outputs():
                print(rel)
            return 0
        if not args.out:
            ap.error("--out is needed unless --list is given")
        svgs = generate(table, args.out, args.rsvg, args.glyphs, args.fonts)
        if args.sheets:
            contact_sheets(table, svgs, args.sheets, args.rsvg)
        if args.stamp:
            with open(args.stamp, "w") as f:
                f.write("%d images\n" % len(svgs))
    except (TableError, OSError, subprocess.CalledProcessError) as e:
        print("generate_images: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
