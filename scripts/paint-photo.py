#!/usr/bin/env python3
"""Paints the old class photo of the cherry garden used by the picture puzzle.

Our own picture, drawn from shapes: a spring sky, two cherry trees, five students in a row
on the lawn, the garden's stone gate, and a creased, sun-faded border. Each tile of a 4x4 to
6x6 cut shows something of its own, so the puzzle can be solved by eye.
Usage: scripts/paint-photo.py OUT.png
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paintshapes import Canvas, mix  # noqa: E402

W = H = 768
rng = random.Random(20260917)
canvas = Canvas(W, H)
px = canvas.px
put, disc, rect, poly = canvas.put, canvas.disc, canvas.rect, canvas.poly


# Sky: morning blue at the top, warm haze towards the horizon.
for y in range(H):
    c = mix((118, 170, 214), (246, 221, 200), y / 470)
    for x in range(W):
        px[y][x] = c
# Far hills and the lake's edge.
for x in range(W):
    top = 430 + 22 * math.sin(x / 90.0) + 12 * math.sin(x / 37.0 + 1.3)
    for y in range(int(top), 470):
        put(x, y, (132, 160, 170), 0.85)
rect(0, 470, W, 500, (150, 190, 205))
# Lawn.
for y in range(500, H):
    c = mix((150, 196, 110), (86, 142, 70), (y - 500) / 268)
    for x in range(W):
        px[y][x] = c
# The stone gate of the garden, in the middle distance.
rect(300, 330, 320, 505, (182, 170, 152))
rect(448, 330, 468, 505, (182, 170, 152))
poly([(285, 335), (483, 335), (470, 312), (298, 312)], (150, 72, 58))
rect(300, 300, 468, 312, (120, 60, 48))
# Two cherry trees: trunks, then clouds of blossom in several pinks.
for (tx, lean) in ((110, 1), (650, -1)):
    poly([(tx - 14, 520), (tx + 14, 520), (tx + 6 + lean * 20, 300), (tx - 6 + lean * 20, 300)],
         (104, 72, 58))
    poly([(tx + lean * 10, 380), (tx + lean * 16, 372), (tx + lean * 110, 270), (tx + lean * 100, 262)],
         (104, 72, 58))
    for _ in range(420):
        a = rng.uniform(0, 2 * math.pi)
        d = abs(rng.gauss(0, 95))
        cx = tx + lean * 40 + math.cos(a) * d * 1.3
        cy = 250 + math.sin(a) * d * 0.75
        disc(cx, cy, rng.uniform(7, 16), rng.choice([(246, 190, 206), (238, 164, 188), (252, 216, 226),
                                                    (228, 140, 170)]), 0.8)
# Petals drifting over everything.
for _ in range(160):
    disc(rng.uniform(0, W), rng.uniform(0, H), rng.uniform(2, 4), (250, 206, 220), 0.9)
# Five students in a row, each with their own colours and height.
people = [
    (190, 36, (60, 90, 160), (40, 30, 28)),
    (290, 44, (200, 70, 70), (30, 24, 22)),
    (384, 40, (240, 240, 232), (60, 44, 36)),
    (478, 46, (70, 140, 96), (24, 20, 18)),
    (574, 38, (230, 180, 60), (90, 60, 40)),
]
for (cx, tall, shirt, hair) in people:
    top = 520 - tall
    poly([(cx - 34, 700), (cx + 34, 700), (cx + 26, top + 60), (cx - 26, top + 60)], shirt)
    rect(cx - 26, 700, cx - 6, 740, (50, 54, 70))
    rect(cx + 6, 700, cx + 26, 740, (50, 54, 70))
    disc(cx, top + 24, 30, hair)
    disc(cx, top + 36, 25, (240, 204, 176))
    disc(cx - 9, top + 36, 3, (40, 30, 28))
    disc(cx + 9, top + 36, 3, (40, 30, 28))
    rect(cx - 7, top + 48, cx + 7, top + 51, (180, 90, 90))
# One face circled in red pen, as if someone marked it long ago.
for a in range(0, 360):
    r = 44 + 2 * math.sin(a / 12.0)
    disc(478 + r * math.cos(math.radians(a)), 508 + r * math.sin(math.radians(a)), 2.2,
         (196, 30, 36))
# Age: a warm fade, a vignette, and the creases of a photo once torn apart.
for y in range(H):
    for x in range(W):
        d = math.hypot(x - W / 2, y - H / 2) / (W * 0.72)
        px[y][x] = mix(mix(px[y][x], (230, 206, 160), 0.18), (90, 70, 50), max(0.0, d - 0.45))
for (x0, y0, x1, y1) in ((0, 280, 768, 330), (420, 0, 380, 768)):
    steps = 900
    for i in range(steps):
        t = i / steps
        x = x0 + (x1 - x0) * t + 6 * math.sin(t * 40)
        y = y0 + (y1 - y0) * t + 6 * math.cos(t * 33)
        disc(x, y, 1.6, (250, 244, 230), 0.9)
# The white border of an old print.
for y in range(H):
    for x in range(W):
        if x < 18 or y < 18 or x >= W - 18 or y >= H - 18:
            px[y][x] = (244, 238, 224)

canvas.png(sys.argv[1])
