"""The skeleton. No joint is rotated at rest, so every joint's axes are the model's."""
import numpy as np

from features import IRIS_CENTRE, on_skin, to_model
from maths import X, Z, lerp, ramp, unit, vec

SIDES = {1: "Left", -1: "Right"}
UPPER_ARM, FOREARM, PALM = 0.265, 0.23, 0.082
ANKLE_HEIGHT = 0.08
HIDDEN_SCALE = 0.001  # Of the spoon, when she is not cooking.

# The skirt hangs on two rings of joints that posing.py keeps outside the legs. Rows: height, half width, half depth.
SKIRT_PANELS = 8
SKIRT_RINGS = {"Waist": (0.95, 0.16, 0.10), "Knee": (0.50, 0.225, 0.175), "Hem": (0.27, 0.25, 0.205)}


def arm_axes(side):
    """The direction of the arm at rest, and the way its palm faces."""
    return unit(vec(side, -1, 0)), unit(vec(-side, -1, 0))


def skirt_point(ring, panel):
    height, half_width, half_depth = SKIRT_RINGS[ring]
    angle = 2 * np.pi * panel / SKIRT_PANELS
    return vec(half_width * np.sin(angle), height, half_depth * np.cos(angle))


def _joints():
    yield "Hips", None, vec(0, 0.93, 0)
    yield "Spine", "Hips", vec(0, 1.04, 0)
    yield "Chest", "Spine", vec(0, 1.18, -0.005)
    yield "Neck", "Chest", vec(0, 1.40, -0.015)
    yield "Head", "Neck", vec(0, 1.49, -0.008)
    yield "HairTips", "Head", vec(0, 1.62, 0)
    for side, name in SIDES.items():
        yield name + "Eye", "Head", to_model(on_skin(IRIS_CENTRE * (side, 1)))
    for side, name in SIDES.items():
        along, palm = arm_axes(side)
        shoulder = vec(side * 0.136, 1.33, -0.01)
        wrist = shoulder + along * (UPPER_ARM + FOREARM)
        yield name + "Shoulder", "Chest", vec(side * 0.03, 1.35, -0.01)
        yield name + "UpperArm", name + "Shoulder", shoulder
        yield name + "Forearm", name + "UpperArm", shoulder + along * UPPER_ARM
        yield name + "Hand", name + "Forearm", wrist
        yield name + "Fingers", name + "Hand", wrist + along * PALM
        yield name + "FingerTips", name + "Fingers", wrist + along * (PALM + 0.034)
        yield name + "Thumb", name + "Hand", wrist + along * 0.02 + Z * 0.015 + palm * 0.004
        yield name + "Thigh", "Hips", vec(side * 0.08, 0.89, 0)
        yield name + "Shin", name + "Thigh", vec(side * 0.08, 0.49, 0)
        yield name + "Foot", name + "Shin", vec(side * 0.08, ANKLE_HEIGHT, 0)
        if name == "Right":
            yield "Spoon", "RightHand", wrist + along * (PALM - 0.004) + palm * 0.02
    for ring in ("Knee", "Hem"):
        for panel in range(SKIRT_PANELS):
            yield f"Skirt{ring}{panel}", "Hips", skirt_point(ring, panel)


PARENT = {name: parent for name, parent, _ in _joints()}
REST = {name: position for name, _, position in _joints()}
JOINTS = list(REST)


def bound_to(joint):
    return np.eye(len(JOINTS))[JOINTS.index(joint)]


def chain(first, *steps):
    """Weights that start as `first` and pass to each (joint, amount) in turn."""
    weights = bound_to(first) if isinstance(first, str) else first
    for joint, amount in steps:
        weights = lerp(weights, bound_to(joint), np.asarray(amount)[..., None])
    return weights


def _spine_weights(y):
    return chain("Hips", ("Spine", ramp(0.97, 1.09, y)), ("Chest", ramp(1.09, 1.23, y)))


def _with_shoulder(weights, points, side, gate):
    out = side * points @ X
    return chain(weights, (SIDES[side] + "Shoulder", ramp(0.05, 0.14, out) * gate),
                 (SIDES[side] + "UpperArm", ramp(0.105, 0.19, out) * gate))


def torso_weights(points):
    x, y = points[..., 0], points[..., 1]
    weights = _spine_weights(y)
    for side in SIDES:
        weights = _with_shoulder(weights, points, side, ramp(1.17, 1.26, y))
    thighs = chain("RightThigh", ("LeftThigh", ramp(-0.035, 0.035, x)))
    return lerp(weights, thighs, ramp(0.96, 0.76, y)[..., None])


def neck_weights(points):
    y = points[..., 1]
    return chain("Chest", ("Neck", ramp(1.40, 1.44, y)), ("Head", ramp(1.44, 1.50, y)))


def arm_weights(points, side):
    name = SIDES[side]
    along = (points - REST[name + "UpperArm"]) @ arm_axes(side)[0]
    wrist = UPPER_ARM + FOREARM
    return chain(_with_shoulder(bound_to("Chest"), points, side, 1),
                 (name + "Forearm", ramp(UPPER_ARM - 0.04, UPPER_ARM + 0.04, along)),
                 (name + "Hand", ramp(wrist - 0.03, wrist + 0.015, along)))


def leg_weights(points, side):
    name, y = SIDES[side], points[..., 1]
    return chain(torso_weights(points), (name + "Thigh", ramp(0.80, 0.73, y)), (name + "Shin", ramp(0.55, 0.43, y)),
                 (name + "Foot", ramp(0.125, 0.065, y)))


def skirt_weights(points):
    x, y, z = np.moveaxis(points, -1, 0)
    around = np.arctan2(x / 1.28, z) / (2 * np.pi) * SKIRT_PANELS

    def ring(name):
        apart = (around[..., None] - np.arange(SKIRT_PANELS) + SKIRT_PANELS / 2) % SKIRT_PANELS - SKIRT_PANELS / 2
        return np.maximum(1 - abs(apart), 0) @ np.array([bound_to(f"Skirt{name}{i}") for i in range(SKIRT_PANELS)])

    weights = lerp(_spine_weights(y), ring("Knee"), ramp(0.99, 0.72, y)[..., None])
    return lerp(weights, ring("Hem"), ramp(0.55, 0.40, y)[..., None])
