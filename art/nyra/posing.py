"""Turns a description of a pose (where the hands and feet are, how the back bends) into joint transforms."""
from dataclasses import dataclass, field

import numpy as np

from features import HEAD_SCALE
from maths import X, Y, Z, euler, frame, length, lerp, ramp, turn, unit, vec
from rig import ANKLE_HEIGHT, JOINTS, PARENT, REST, SIDES, SKIRT_PANELS, SKIRT_RINGS, arm_axes, skirt_point

HEEL, BALL = -0.04, 0.135  # Where a foot rolls over the floor, ahead of its ankle.
SKIRT_CLEARANCE = 0.105  # From the middle of a leg to the cloth.
SKIRT_RISE = 0.5  # Cloth does not stretch: what a knee pushes out also rides up.


@dataclass
class Arm:
    """Written as for the left arm; the right one mirrors it. Angles are degrees."""
    wrist: tuple = (0.225, 0.855, 0.03)  # Moves with the chest, unless `anchored`.
    elbow: tuple = (0.15, 0, -1)  # Where the elbow points.
    twist: float = 15  # Turns the palm down.
    bend: float = -10  # Bends the wrist towards the palm.
    curl: float = 18
    anchored: bool = False


@dataclass
class Foot:
    """Where the foot would stand flat, x counted outwards. A positive pitch lifts the heel."""
    place: tuple = (0.075, 0, 0)
    pitch: float = 0
    splay: float = 7


@dataclass
class Pose:
    """Turns are (pitch, yaw, roll) in degrees against the room. Pairs are (left, right)."""
    shift: tuple = (0, 0, 0)
    hips: tuple = (0, 0, 0)
    chest: tuple = (0, 0, 0)
    head: tuple = (0, 0, 0)
    hair: tuple = (0, 0, 0)  # Against the head.
    eyes: tuple = (0, 0)  # Where the irises have gone, in millimetres of her face: towards her left, and up.
    breath: float = 0
    arms: list = field(default_factory=lambda: [Arm(), Arm()])
    feet: list = field(default_factory=lambda: [Foot(), Foot()])
    skirt_swing: tuple = (0, 0, 0)  # Metres at the hem.
    skirt_fullness: float = 1
    seated: bool = False  # The skirt lies over her knees rather than hanging from her hips.


def swing(start, end):
    """The shortest rotation between two directions."""
    axis = np.cross(start, end)
    return turn(axis, np.degrees(np.arctan2(length(axis), start @ end)))


class Skeleton:
    """Every joint's place and rotation in model space for one pose."""

    def __init__(self, pose):
        self._place, self._rotation = {}, {}
        self._set("Hips", euler(*pose.hips), REST["Hips"] + pose.shift)
        self._set("Spine", euler(*np.add(pose.hips, pose.chest) / 2))
        self._set("Chest", euler(*pose.chest) @ euler(-0.9 * pose.breath))
        self._set("Neck", euler(*np.add(pose.chest, pose.head) / 2))
        self._set("Head", euler(*pose.head))
        self._set("HairTips", euler(*pose.head) @ euler(*pose.hair))
        glance = self._rotation["Head"] @ vec(*pose.eyes, 0) * HEAD_SCALE / 1000
        for name in SIDES.values():
            self._set(name + "Eye", self._rotation["Head"], self._carried("Head", REST[name + "Eye"]) + glance)
        for side, arm, foot in zip(SIDES, pose.arms, pose.feet):
            self._arm(side, arm, pose.breath)
            self._leg(side, foot)
        self._set("Spoon", self._rotation["RightHand"])
        self._skirt(pose)

    def local(self):
        """Yields each joint's name, translation and rotation against its parent."""
        for name in JOINTS:
            back = self._rotation.get(PARENT[name], np.eye(3)).T
            yield name, back @ (self._place[name] - self._place.get(PARENT[name], 0)), back @ self._rotation[name]

    def _carried(self, joint, point):
        return self._place[joint] + self._rotation[joint] @ (point - REST[joint])

    def _set(self, name, rotation, place=None):
        self._place[name] = self._carried(PARENT[name], REST[name]) if place is None else place
        self._rotation[name] = rotation

    def _reach(self, upper, lower, end, target, pole, rest_pole):
        """Bends a limb like a hinge so that its end meets the target."""
        root = self._carried(PARENT[upper], REST[upper])
        first, second = length(REST[lower] - REST[upper]), length(REST[end] - REST[lower])
        distance = min(length(target - root), (first + second) * 0.9995)
        forward, aside, hinge = frame(target - root, pole).T
        ahead = (first ** 2 - second ** 2 + distance ** 2) / (2 * distance)
        middle = forward * ahead + aside * np.sqrt(first ** 2 - ahead ** 2)
        rest_direction = REST[lower] - REST[upper]
        unrest = frame(rest_direction, np.cross(rest_direction, rest_pole)).T
        self._set(upper, frame(middle, hinge) @ unrest)
        self._set(lower, frame(forward * distance - middle, hinge) @ unrest)

    def _arm(self, side, arm, breath):
        name, mirror, chest = SIDES[side], vec(side, 1, 1), self._rotation["Chest"]
        along, palm = arm_axes(side)
        target = arm.wrist * mirror if arm.anchored else self._carried("Chest", arm.wrist * mirror)
        shrug = 20 * ramp(-0.05, 0.55, (target - self._place["Chest"]) @ chest @ Y) - 2 + 0.9 * breath
        self._set(name + "Shoulder", chest @ turn(Z, side * shrug))
        self._reach(name + "UpperArm", name + "Forearm", name + "Hand", target, chest @ (arm.elbow * mirror), -Z)
        half_twist, flex = turn(np.cross(Z, palm), arm.twist / 2), np.cross(along, palm)
        self._rotation[name + "Forearm"] = self._rotation[name + "Forearm"] @ half_twist
        hand = self._rotation[name + "Forearm"] @ half_twist @ turn(flex, arm.bend)
        self._set(name + "Hand", hand)
        self._set(name + "Fingers", hand @ turn(flex, arm.curl))
        self._set(name + "FingerTips", hand @ turn(flex, arm.curl * 2.2))
        self._set(name + "Thumb", hand @ turn(np.cross(Z, palm + 0.6 * along), 8 + arm.curl * 0.5))

    def _leg(self, side, foot):
        name, heading = SIDES[side], turn(Y, side * foot.splay)
        rotation = heading @ turn(X, foot.pitch)
        pivot = Z * (BALL if foot.pitch > 0 else HEEL)
        ankle = foot.place * vec(side, 1, 1) + heading @ pivot + rotation @ (Y * ANKLE_HEIGHT - pivot)
        self._reach(name + "Thigh", name + "Shin", name + "Foot", ankle, (heading + self._rotation["Hips"]) @ Z, Z)
        self._set(name + "Foot", rotation)

    def _skirt(self, pose):
        """Hangs each ring, then pushes its joints out wherever a leg would come through."""
        def on_legs(bone, height):
            return np.array([self._carried(name + bone, vec(side * 0.08, height, 0)) for side, name in SIDES.items()])

        heading = euler(0, pose.hips[1])
        above, above_ring = [self._carried("Hips", skirt_point("Waist", i)) for i in range(SKIRT_PANELS)], "Waist"
        knees = on_legs("Shin", 0.49)
        for ring, lowest, freedom in (("Knee", 0.42, 0.55), ("Hem", 0.17, 1)):
            height = SKIRT_RINGS[ring][0]
            legs = on_legs("Shin", height)
            hanging = self._place["Hips"] - Y * (REST["Hips"][1] - height)
            centre = legs.mean(0) if pose.seated else lerp(hanging, legs.mean(0), 0.25)
            tilt = turn(X, -50 if pose.seated and ring == "Knee" else 0)
            obstacles = np.concatenate([knees, on_legs("Shin", lowest)])
            for i in range(SKIRT_PANELS):
                rest = skirt_point(ring, i)
                offset = tilt @ heading @ (rest * (1, 0, 1)) * pose.skirt_fullness
                place, outward = centre + offset + np.multiply(pose.skirt_swing, freedom), unit(offset)
                intrusion = ((obstacles - place) @ outward).max() + SKIRT_CLEARANCE
                push = np.logaddexp(0, intrusion * 70) / 70
                place = place + (outward + Y * (0 if pose.seated else SKIRT_RISE)) * push
                hang = heading @ (rest - skirt_point(above_ring, i))
                self._set(f"Skirt{ring}{i}", swing(hang, place - above[i]) @ heading, place)
                above[i] = place
            above_ring = ring
