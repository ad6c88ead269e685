"""Bakes a stage's lightmap and probes: lays the patches out, runs Cycles, and cleans the noise patch by patch."""
import hashlib
import pickle
from functools import lru_cache
from pathlib import Path

import numpy as np

from paint import textures
from paint.materials import BAKE_ONLY, LUMINANCE, SHADE, to_linear, to_srgb
from pipeline import cycles
from pipeline.packing import pack

RANGE = 3.0  # The brightest light that a texel can hold.
BORDER = 2  # Texels round each patch, so that filtering never reads a neighbour.
CRACK_LIGHT = 0.3  # The share of the ambient light that reaches even a closed gap, which would otherwise be black.
PROBE_SUN_SHARE = 0.25  # A probe in a sunbeam must not light up everything near it.
CACHE = Path(__file__).resolve().parents[3] / 'build' / 'bake-cache'


@lru_cache(None)
def _mean_colour(material, picture):
    source = picture or material.texture
    return to_linear(np.asarray(source().convert('RGB')).mean(axis=(0, 1)) / 255) if source else np.ones(3)


def _merge(patches):
    starts = np.cumsum([0] + [len(patch.positions) for patch in patches])

    def gather(value):
        return np.concatenate([np.broadcast_to(value(patch), (len(patch.positions), np.shape(value(patch))[-1]))
                               for patch in patches]).astype(np.float32)

    return {
        'positions': gather(lambda p: p.positions),
        'normals': gather(lambda p: p.normals),
        'uv': gather(lambda p: (0, 0) if p.light_uv is None else p.light_uv),
        'albedo': gather(lambda p: p.colours * _mean_colour(p.paint.material, p.paint.picture)),
        'traits': gather(lambda p: (not p.paint.material.two_sided, 0.55 * (p.paint.material is SHADE), 0)),
        'triangles': np.concatenate([patch.triangles + start for patch, start in zip(patches, starts)]),
    }


def _cached_passes(*job):
    """The same geometry under the same lamps is never baked twice."""
    lit, blockers, lamps, _ = job
    digest = hashlib.sha1(repr((lamps, cycles.SAMPLES)).encode() + Path(cycles.__file__).read_bytes())
    for array in (*lit.values(), *blockers.values()):
        digest.update(array.tobytes())
    path = CACHE / digest.hexdigest()
    if not path.exists():
        CACHE.mkdir(parents=True, exist_ok=True)
        passes = {name: values.astype(np.float16) for name, values in cycles.render_passes(*job).items()}
        path.with_suffix('.part').write_bytes(pickle.dumps(passes))
        path.with_suffix('.part').rename(path)
    return {name: values.astype(float) for name, values in pickle.loads(path.read_bytes()).items()}


@lru_cache(None)
def _kernel(length, radius, wraps):
    """Blurs a line of texels into a longer one with borders. Its faint, long tail fills holes from their rims."""
    distance = abs(np.arange(-BORDER, length + BORDER)[:, None] - np.arange(length))
    if wraps:
        distance = np.minimum(distance % length, -distance % length)
    return np.exp(-0.5 * (distance / radius) ** 2) + 1e-3 * np.exp(-np.minimum(distance, 200))


def _blur(values, weights, radius, wraps):
    down, across = _kernel(len(values), radius, False), _kernel(values.shape[1], radius, wraps)
    layers = np.concatenate([values * weights[..., None], weights[..., None]], axis=2).transpose(2, 0, 1)
    layers = (down @ layers @ across.T).transpose(1, 2, 0)
    return layers[..., :3] / layers[..., 3:]


def _denoise(values, weights, radius, wraps):
    """Blurs widely where that changes little, and narrowly at the edges of shadows."""
    result = _blur(values, weights, radius, wraps)
    for wider, tolerance in ((2.2, 0.16), (5.0, 0.07)):
        wide = _blur(values, weights, radius * wider, wraps)
        change = abs((wide - result) @ LUMINANCE) / (wide @ LUMINANCE + 0.02)
        result = textures.mix(wide, result, textures.ramp(change, tolerance * 0.3, tolerance * 1.5))
    return result


def _without_sparks(values, weights, wraps):
    """One ray that finds a lamp's hot spot would otherwise be blurred into a blotch."""
    nearby = _blur(values, weights, 2.5, wraps)[BORDER:-BORDER, BORDER:-BORDER]
    return np.minimum(values, nearby * 1.8)


def _patch_light(passes, ambient, wraps):
    """A patch's (soft, sun) light with borders, or None if it is buried inside other shapes."""
    buried, near = passes['contact'][..., 0], passes['contact'][..., 1]
    drawn = buried >= 0
    if not drawn.any() or buried[drawn].min() > 0.98:
        return None
    # Texels under a neighbour are black; they take the light of the open texels beside them instead.
    weights = drawn * ((buried < 0.15) + 1e-5 * np.exp(-12 * buried))
    openness = CRACK_LIGHT + (1 - CRACK_LIGHT) * np.clip(1 - near, 0, 1) ** 2
    bounce = _without_sparks(passes['soft'], weights, wraps) + ambient * openness[..., None]
    soft = _denoise(bounce, weights, 1.3, wraps) + _denoise(passes['lamps'], weights, 0.95, wraps)
    return soft, _blur(passes['sun'], weights, 0.7, wraps)


def _hide_unseen(patches, room):
    """Flat faces that no standing player can see: low undersides, high tops, and backs against the room's walls."""
    for patch in patches:
        normal, (x, y, z) = patch.normals[0], patch.positions.T
        if patch.paint.material is BAKE_ONLY or patch.paint.material.two_sided or np.ptp(patch.normals, axis=0).any():
            continue
        patch.hidden |= normal[2] < -0.99 and z.max() < 1.0 or normal[2] > 0.99 and z.min() > 2.45
        if room:
            west, _, south, east, _, north = room
            gaps = {(-1, 0): x - west, (1, 0): east - x, (0, -1): y - south, (0, 1): north - y}
            patch.hidden |= any(normal[:2] @ side > 0.99 and gap.max() < 0.16 for side, gap in gaps.items())


def _lies_on_floor(patch):
    return patch.hidden and patch.positions[:, 2].max() < 0.002


def bake(stage):
    """Gives the stage's patches their lightmap coordinates and its probes their light. Returns the lightmap."""
    patches = [patch for node in stage.node.walk() if not node.moves for patch in node.patches]
    _hide_unseen(patches, stage.node.extras.get('room'))
    lit = [patch for patch in patches if not patch.hidden and not patch.paint.material.unlit]
    blockers = [p for p in patches if p.hidden and not _lies_on_floor(p) or p.paint.material is SHADE]
    corners, size = pack([(patch.size[0] + 2 * BORDER, patch.size[1] + 2 * BORDER) for patch in lit])
    # The software driver compiles a shader again for every mix of sides that are and are not powers of two. No
    # lightmap has such a side, so that the first picture of a place waits for fewer compiles.
    size = tuple(side + 16 if side & (side - 1) == 0 else side for side in size)
    for patch, corner in zip(lit, corners):
        patch.light_uv = (patch.chart + corner + BORDER) / size
    passes = _cached_passes(_merge(lit), _merge(blockers) if blockers else {}, stage.lamps, size)

    atlas, measured = np.zeros((size[1], size[0], 3)), {}
    for patch, (x, y) in zip(lit, corners):
        width, height = patch.size
        inside = np.s_[y + BORDER:y + BORDER + height, x + BORDER:x + BORDER + width]
        light = _patch_light({name: values[inside] for name, values in passes.items()}, stage.ambient, patch.wraps)
        if light is None:
            patch.hidden = True
            continue
        soft, sun = light
        atlas[y:y + height + 2 * BORDER, x:x + width + 2 * BORDER] = soft + sun
        measured[id(patch)] = (soft + sun * PROBE_SUN_SHARE).mean(axis=(0, 1))
    for node, sides in stage.probes:
        if any(side.hidden for side in sides):
            raise ValueError(f'{node.name} is inside something')
        node.extras['probe'] = np.concatenate([measured[id(side)] for side in sides]).round(3).tolist()
    # Too bright a texel keeps its hue, where clipping would turn it yellow.
    atlas /= np.maximum(atlas.max(axis=2, keepdims=True), RANGE)
    return textures.image(to_srgb(atlas[::-1]))
