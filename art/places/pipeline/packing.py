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


def _skyline(sizes, width):
    """Lays the pairs out tallest first, each as low as it goes on the skyline of those below. Returns their corners
    and the height that they take, or None when one is wider than the width."""
    skyline = [(0, 0, width)]  # (x, height, width) of each step, left to right.
    corners, top = [None] * len(sizes), 0
    for index in sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0])):
        w, h = sizes[index]
        best = None
        for start, (x, _, _) in enumerate(skyline):
            if x + w > width:
                break
            covered, y = start, 0
            while covered < len(skyline) and skyline[covered][0] < x + w:
                y = max(y, skyline[covered][1])
                covered += 1
            if best is None or (y + h, x) < (best[1] + h, best[0]):
                best = (x, y)
        if best is None:
            return None
        x, y = best
        corners[index] = best
        top = max(top, y + h)
        steps = [step for step in skyline if step[0] + step[2] <= x or step[0] >= x + w]
        for sx, sy, sw in skyline:  # Whatever sticks out on either side of the new step.
            if sx < x < sx + sw:
                steps.append((sx, sy, x - sx))
            if sx < x + w < sx + sw:
                steps.append((x + w, sy, sx + sw - x - w))
        skyline = sorted(steps + [(x, y + h, w)])
    return corners, top


def pack_in_powers_of_two(sizes, largest=2048):
    """As `pack`, on an atlas whose sides are powers of two: of the widths that fit, the one with the fewest texels,
    then the squarest. Returns None when none does."""
    best = None
    width = 1 << (max(w for w, _ in sizes) - 1).bit_length()
    while width <= largest:
        laid_out = _skyline(sizes, width)
        if laid_out:
            corners, top = laid_out
            size = (width, 1 << max(top - 1, 0).bit_length())
            cost = (size[0] * size[1], max(size))
            if size[1] <= largest and (best is None or cost < best[0]):
                best = cost, corners, size
        width *= 2
    return best and best[1:]
