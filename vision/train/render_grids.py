#!/usr/bin/python3
"""Renders pictures of Sudoku grids with known givens, for the digit
classifier: the digits in the fonts Debian ships (regular and bold, serif
and sans), on pages with text around them, looking like phone photos of
newsprint: faint or thin lines, digits touching them, the other side
showing through, turned, in perspective, bent, shadowed, glossy, on
textured paper, blurred, noisy and saved as JPEG. Each picture NAME.jpg gets a NAME.dat with
the givens, in the form of the photo collection's files.

    render_grids.py OUTDIR [COUNT] [SEED]
"""
import glob
import os
import random
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

FONT_GLOBS = [
    "/usr/share/fonts/truetype/dejavu/*.ttf",
    "/usr/share/fonts/truetype/liberation/*.ttf",
    "/usr/share/fonts/truetype/freefont/*.ttf",
    "/usr/share/fonts/opentype/urw-base35/*.otf",
    "/usr/share/fonts/truetype/noto/NotoSans-*.ttf",
    "/usr/share/fonts/truetype/noto/NotoSerif-*.ttf",
]
# fonts whose digits are not plain printed digits
SKIPPED = ("Math", "ExtraLight", "Dingbats", "Symbol", "Z003", "D050000L", "StandardSymbols", "Thin")


def fonts():
    found = []
    for pattern in FONT_GLOBS:
        found += [f for f in glob.glob(pattern) if not any(s in f for s in SKIPPED)]
    return sorted(found)


def render(rng, font_files, side):
    """One page: a grid of `side` pixels with random givens, text around it.
    Newsprint's faults are drawn in: faint or thin grid lines lighter than
    the digits, digits large or off their middle so that they touch the
    lines, and the puzzle on the page's other side showing through."""
    margin = rng.randint(side // 8, side // 3)
    paper = rng.randint(200, 255)
    page = Image.new("L", (side + 2 * margin, side + 2 * margin), paper)
    draw = ImageDraw.Draw(page)
    ink = rng.randint(0, 60)
    line_ink = ink if rng.random() < 0.6 else min(paper - 40, ink + rng.randint(40, 130))
    font_file = rng.choice(font_files)
    cell = side / 9
    size = int(cell * rng.uniform(0.55, 0.8 if rng.random() < 0.8 else 0.92))
    font = ImageFont.truetype(font_file, size)
    # words around the grid
    small = ImageFont.truetype(rng.choice(font_files), max(8, int(cell * 0.35)))
    for _ in range(rng.randint(0, 12)):
        x, y = rng.randint(0, page.width), rng.choice([rng.randint(0, margin), rng.randint(margin + side, page.height)])
        draw.text((x, y), "".join(rng.choice("abcdefghij klmnop 123 Sudoku") for _ in range(rng.randint(3, 20))),
                  fill=ink, font=small)
    # the other side of the page: mirrored digits, faint, anywhere
    if rng.random() < 0.3:
        ghost = Image.new("L", page.size, 0)
        ghost_draw = ImageDraw.Draw(ghost)
        for _ in range(rng.randint(10, 40)):
            x, y = margin + rng.uniform(0, side), margin + rng.uniform(0, side)
            ghost_draw.text((x, y), str(rng.randint(1, 9)), fill=255, font=font, anchor="mm")
        ghost = ghost.transpose(Image.FLIP_LEFT_RIGHT).filter(ImageFilter.GaussianBlur(rng.uniform(0.5, 2.0)))
        strength = rng.uniform(0.08, 0.3) * (paper - ink) / 255
        a = np.asarray(page, dtype=np.float32) - np.asarray(ghost, dtype=np.float32) * strength
        page = Image.fromarray(np.clip(a, 0, 255).astype(np.uint8))
        draw = ImageDraw.Draw(page)
    thin = max(1, int(cell * rng.uniform(0.02, 0.06)))
    if rng.random() < 0.2:
        thin = 1
    thick = thin + max(1, int(cell * rng.uniform(0.0, 0.08)))
    for k in range(10):
        w = thick if k % 3 == 0 else thin
        p = margin + k * cell
        draw.line([(p, margin), (p, margin + side)], fill=line_ink, width=w)
        draw.line([(margin, p), (margin + side, p)], fill=line_ink, width=w)
    givens = [0] * 81
    for n in rng.sample(range(81), rng.randint(20, 40)):
        givens[n] = rng.randint(1, 9)
    shaded = rng.random() < 0.2
    # how far digits stray from the middle: now and then onto the lines
    stray = 0.06 if rng.random() < 0.75 else 0.2
    for n in range(81):
        x0, y0 = margin + (n % 9) * cell, margin + (n // 9) * cell
        if shaded and (n // 27 == 1) and (n % 9) // 3 == 1:
            draw.rectangle([x0 + thin, y0 + thin, x0 + cell - thin, y0 + cell - thin], fill=rng.randint(170, 215))
        if givens[n]:
            dx, dy = rng.uniform(-stray, stray) * cell, rng.uniform(-stray, stray) * cell
            draw.text((x0 + cell / 2 + dx, y0 + cell / 2 + dy), str(givens[n]), fill=ink, font=font, anchor="mm")
    return page, givens, margin


def bent(rng, a):
    """The page bent as a book's or a folded newspaper's is: each column
    shifted up or down along a curve, each row a little sideways."""
    h, w = a.shape
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    sag = rng.uniform(-0.05, 0.05) * h
    lean = rng.uniform(-0.03, 0.03) * w
    sy = yy + sag * np.sin(np.pi * xx / w) * (0.5 + yy / h) / 1.5
    sx = xx + lean * (yy / h) ** 2
    x0 = np.clip(sx.astype(np.int32), 0, w - 2)
    y0 = np.clip(sy.astype(np.int32), 0, h - 2)
    fx = np.clip(sx - x0, 0, 1)
    fy = np.clip(sy - y0, 0, 1)
    top = a[y0, x0] * (1 - fx) + a[y0, x0 + 1] * fx
    bottom = a[y0 + 1, x0] * (1 - fx) + a[y0 + 1, x0 + 1] * fx
    return top * (1 - fy) + bottom * fy


def lighting(rng, a):
    """A phone's light on paper: a gradient, the shadow of the hand or the
    phone with a soft edge, a glossy spot, and the paper's own texture."""
    h, w = a.shape
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    light = 1 + rng.uniform(-0.3, 0.3) * (xx / w - 0.5) + rng.uniform(-0.3, 0.3) * (yy / h - 0.5)
    if rng.random() < 0.35:
        angle = rng.uniform(0, 2 * np.pi)
        across = (xx - w * rng.uniform(0.2, 0.8)) * np.cos(angle) + (yy - h * rng.uniform(0.2, 0.8)) * np.sin(angle)
        edge = max(2.0, rng.uniform(0.005, 0.05) * max(w, h))
        light *= 1 - rng.uniform(0.2, 0.55) / (1 + np.exp(np.clip(-across / edge, -50, 50)))
    if rng.random() < 0.25:
        cx, cy, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(0.1, 0.4) * max(w, h)
        gloss = rng.uniform(0.2, 0.6) * np.exp(-((xx - cx) ** 2 + (yy - cy) ** 2) / (r * r))
        a = a + (255 - a) * gloss
    if rng.random() < 0.6:
        coarse = np.random.default_rng(rng.randint(0, 1 << 30)).normal(0, 1, (h // 24 + 2, w // 24 + 2))
        texture = np.asarray(Image.fromarray(coarse.astype(np.float32)).resize((w, h), Image.BICUBIC))
        light *= 1 + rng.uniform(0.01, 0.06) * texture
    return a * light


def degrade(rng, page):
    """A photo's faults: a turn, perspective, a bent page, uneven light,
    blur, noise."""
    page = page.rotate(rng.uniform(-4, 4), resample=Image.BICUBIC, expand=True, fillcolor=rng.randint(150, 255))
    w, h = page.size
    j = 0.04 if rng.random() < 0.7 else 0.09
    quad = [c + rng.uniform(-j, j) * s for c, s in
            [(0, w), (0, h), (0, w), (h, h), (w, w), (h, h), (w, w), (0, h)]]
    page = page.transform((w, h), Image.QUAD, quad, resample=Image.BICUBIC, fillcolor=rng.randint(150, 255))
    a = np.asarray(page, dtype=np.float32)
    if rng.random() < 0.4:
        a = bent(rng, a)
    a = lighting(rng, a) * rng.uniform(0.6, 1.0) + rng.uniform(0, 40)
    page = Image.fromarray(np.clip(a, 0, 255).astype(np.uint8))
    scale = rng.uniform(0.35, 1.0)
    page = page.resize((max(64, int(w * scale)), max(64, int(h * scale))), Image.BILINEAR)
    if rng.random() < 0.7:
        page = page.filter(ImageFilter.GaussianBlur(rng.uniform(0.2, 1.4)))
    a = np.asarray(page, dtype=np.float32)
    a = a + np.random.default_rng(rng.randint(0, 1 << 30)).normal(0, rng.uniform(0, 10), a.shape)
    return Image.fromarray(np.clip(a, 0, 255).astype(np.uint8))


def main():
    out = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 600
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    font_files = fonts()
    os.makedirs(out, exist_ok=True)
    for i in range(count):
        page, givens, _ = render(rng, font_files, rng.randint(360, 900))
        page = degrade(rng, page)
        name = os.path.join(out, "grid%04d" % i)
        page.convert("RGB").save(name + ".jpg", quality=rng.randint(40, 95))
        with open(name + ".dat", "w") as f:
            f.write("rendered\n%dx%d\n" % page.size)
            for r in range(9):
                f.write(" ".join(str(g) for g in givens[r * 9:r * 9 + 9]) + "\n")
    print("%d grids in %s from %d fonts" % (count, out, len(font_files)))


if __name__ == "__main__":
    main()
