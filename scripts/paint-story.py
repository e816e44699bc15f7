#!/usr/bin/env python3
"""Paints the story picture of the graduation match: the club's gym at night, full to the walls,
the lit ring in the middle and two fighters facing each other across it.

Our own picture, drawn from shapes. Usage: scripts/paint-story.py OUT.png
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paintshapes import Canvas, mix  # noqa: E402

W, H = 1280, 720
rng = random.Random(20261225)
canvas = Canvas(W, H)
px = canvas.px
put, disc, rect, poly = canvas.put, canvas.disc, canvas.rect, canvas.poly


# The hall: dark beams above, warm wooden walls below, a pool of light on the ring.
for y in range(H):
    c = mix((34, 28, 30), (92, 62, 44), y / 420)
    row = px[y]
    for x in range(W):
        row[x] = c
for bx in range(0, W, 160):
    rect(bx, 0, bx + 18, 300, (22, 18, 20), 0.8)
rect(0, 60, W, 78, (22, 18, 20), 0.8)
# Tall windows with the night outside and a thin moon.
for wx in (140, 420, 780, 1060):
    rect(wx, 110, wx + 90, 260, (38, 52, 86))
    rect(wx + 42, 110, wx + 48, 260, (60, 44, 34))
    rect(wx, 182, wx + 90, 188, (60, 44, 34))
disc(1092, 140, 14, (236, 230, 200))
disc(1098, 136, 13, (38, 52, 86))
# The banner over the ring: vermilion cloth with a pale band and tassels.
poly([(470, 92), (810, 92), (800, 168), (480, 168)], (170, 40, 36))
rect(490, 118, 790, 142, (226, 196, 150), 0.9)
for tx in range(492, 800, 34):
    rect(tx, 168, tx + 4, 188, (210, 170, 70))
# Hanging lamps and their glow.
for lx in (330, 640, 950):
    rect(lx - 1, 0, lx + 1, 200, (30, 26, 24))
    for r in range(120, 0, -6):
        disc(lx, 214, r, (255, 214, 140), 0.018)
    disc(lx, 214, 16, (255, 230, 170))
# Rows of spectators: heads and shoulders, darker towards the back.
for row_i, base in enumerate((300, 336, 372)):
    shade = 0.25 + row_i * 0.12
    x = -10
    while x < W + 20:
        col = mix((28, 24, 26), (120, 86, 66), shade + rng.random() * 0.12)
        w = rng.randint(34, 46)
        poly([(x, base + 60), (x + 4, base + 22), (x + w - 4, base + 22), (x + w, base + 60)], col)
        disc(x + w / 2, base + 12, 13, mix(col, (200, 160, 130), 0.25))
        x += w - 4
# The floor and the ring's platform, lit from above.
for y in range(430, H):
    c = mix((104, 70, 44), (64, 42, 28), (y - 430) / 290)
    row = px[y]
    for x in range(W):
        row[x] = c
poly([(250, 640), (1030, 640), (930, 470), (350, 470)], (182, 140, 92))
poly([(250, 640), (1030, 640), (1030, 676), (250, 676)], (120, 80, 50))
for y in range(470, 640):
    t = (y - 470) / 170
    for x in range(int(350 - 100 * t), int(930 + 100 * t)):
        d = abs(x - 640) / 420
        put(x, y, (255, 226, 170), max(0.0, 0.28 - d * 0.3))
# The ropes and the four posts.
for (x0, y0, x1, y1) in ((350, 470, 250, 640), (930, 470, 1030, 640)):
    rect(min(x0, x1) - 4, y0 - 70, min(x0, x1) + 6, y1, (60, 36, 28))
for k, (ya, yb) in enumerate(((420, 590), (446, 612))):
    for x in range(250, 1031):
        t = (x - 250) / 780
        y = int(yb + (ya - yb) * 0 + 6 * math.sin(t * math.pi))
        rect(x, y, x + 1, y + 4, (190, 44, 40))
    for x in range(350, 931):
        rect(x, ya + 48, x + 1, ya + 51, (170, 38, 34), 0.8)


def fighter(cx, base, coat, trim, facing, lean, hair):
    # Legs apart, one fist forward: a guard, not a blow.
    poly([(cx - 26, base), (cx - 14, base - 92), (cx - 2, base - 92), (cx - 10, base)], (44, 40, 44))
    poly([(cx + 10, base), (cx + 2, base - 92), (cx + 16, base - 92), (cx + 30, base)], (44, 40, 44))
    poly([(cx - 30 + lean, base - 90), (cx + 30 + lean, base - 90), (cx + 24 + lean, base - 190),
          (cx - 24 + lean, base - 190)], coat)
    rect(cx - 28 + lean, base - 112, cx + 28 + lean, base - 102, trim)
    arm_x = cx + lean + facing * 24
    poly([(arm_x, base - 180), (arm_x + facing * 66, base - 160), (arm_x + facing * 64, base - 148),
          (arm_x, base - 160)], coat)
    disc(arm_x + facing * 70, base - 154, 11, (226, 190, 160))
    poly([(cx + lean - facing * 20, base - 180), (cx + lean - facing * 40, base - 130),
          (cx + lean - facing * 30, base - 124), (cx + lean - facing * 10, base - 170)], coat)
    disc(cx + lean, base - 212, 22, (226, 190, 160))
    poly([(cx + lean - 23, base - 216), (cx + lean + 23, base - 216), (cx + lean + 18, base - 236),
          (cx + lean - 18, base - 236)], hair)


# The player in the club's training suit; the old man in a faded suit of forty years ago.
fighter(520, 586, (222, 226, 232), (170, 40, 36), 1, -4, (30, 26, 26))
fighter(770, 580, (176, 172, 160), (120, 112, 100), -1, 6, (196, 194, 190))
# Dust in the light, and a soft vignette.
for _ in range(260):
    x, y = rng.randint(330, 950), rng.randint(200, 560)
    put(x, y, (255, 236, 190), 0.5)
for y in range(H):
    for x in range(0, W, 1):
        d = math.hypot((x - W / 2) / (W / 2), (y - H / 2) / (H / 2))
        if d > 0.7:
            put(x, y, (10, 8, 10), min(0.6, (d - 0.7) * 1.4))

canvas.png(sys.argv[1] if len(sys.argv) > 1 else "毕业擂台.png")
