"""Packs rectangles into an atlas."""
import math


def pack(sizes, width=None):
    """Lays (width, height) pairs out on shelves. Returns their corners and the atlas's size."""
    if width is None:
        width = max(math.sqrt(sum(w * h for w, h in sizes) * 1.15), max(w for w, _ in sizes))
        width = 16 * math.ceil(width / 16)
    corners, shelves, top = [None] * len(sizes), [], 0
    for index in sorted(range(len(sizes)), key=lambda i: -sizes[i][1]):
        w, h = sizes[index]
        shelf = next((shelf for shelf in shelves if shelf[0] + w <= width), None)
        if shelf is None:
            shelf = [0, top]
            shelves.append(shelf)
            top += h
        corners[index] = tuple(shelf)
        shelf[0] += w
    return corners, (width, 16 * math.ceil(top / 16))
