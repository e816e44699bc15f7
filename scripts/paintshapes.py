"""Shapes for the pictures the game paints itself (scripts/paint-*.py): a canvas of RGB pixels
with blended points, discs, rectangles and polygons, written out as a PNG."""
import struct
import zlib


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


class Canvas:
    def __init__(self, width, height):
        self.W, self.H = width, height
        self.px = [[(0, 0, 0)] * width for _ in range(height)]

    def put(self, x, y, c, alpha=1.0):
        if 0 <= x < self.W and 0 <= y < self.H:
            self.px[y][x] = mix(self.px[y][x], c, alpha)

    def disc(self, cx, cy, r, c, alpha=1.0):
        for y in range(int(cy - r), int(cy + r) + 1):
            for x in range(int(cx - r), int(cx + r) + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, c, alpha)

    def rect(self, x0, y0, x1, y1, c, alpha=1.0):
        for y in range(max(0, int(y0)), min(self.H, int(y1))):
            row = self.px[y]
            for x in range(max(0, int(x0)), min(self.W, int(x1))):
                row[x] = mix(row[x], c, alpha)

    def poly(self, points, c, alpha=1.0):
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            xs = []
            n = len(points)
            for i in range(n):
                (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
                if (y0 <= y < y1) or (y1 <= y < y0):
                    xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(int(xs[i]), int(xs[i + 1]) + 1):
                    self.put(x, y, c, alpha)

    def png(self, path):
        raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in self.px)

        def chunk(tag, data):
            return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.W, self.H, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
            f.write(chunk(b"IEND", b""))
