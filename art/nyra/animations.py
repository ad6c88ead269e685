"""Her looping clips. Each is a function from the phase of its loop (0 to 1) to a pose."""
import numpy as np

from maths import lerp, quaternion, ramp, spline, vec
from posing import Arm, Foot, Pose, Skeleton
from rig import HIDDEN_SCALE, SIDES

WALK_SPEED, WALK_CYCLE = 1.5, 0.9
WALK_STANCE = 0.55  # The part of a cycle that a foot spends on the floor.


def wave(phase, times=1, delay=0.0):
    return np.sin(2 * np.pi * (phase * times - delay))


def pulse(phase, start, end, ease=0.1):
    return ramp(start, start + ease, phase) * ramp(end, end - ease, phase)


def glances(phase, *looks, move=0.025):
    """Where her eyes rest. Each look (start, x, y) holds until the next, which it moves to over `move` of the loop;
    the last look holds on into the loop's start."""
    now = int(np.searchsorted([start for start, _, _ in looks], phase, side="right")) - 1
    start = looks[now][0] - (1 if now < 0 else 0)
    return tuple(lerp(np.array(looks[now - 1][1:]), np.array(looks[now][1:]), ramp(start, start + move, phase)))


def steady(head):
    """Eyes that turn against the head, so that her gaze stays where it was: the eye's radius, 11 mm, for each radian."""
    pitch, yaw, _ = head
    return -0.19 * yaw, 0.19 * pitch


def idle(phase):
    weight, breath = np.tanh(2.5 * wave(phase, 1, -0.1)), wave(phase, 2)
    return Pose(shift=(0.026 * weight, -0.0005 - 0.004 * weight ** 2, 0.005), hips=(0, 3 * weight, 3.2 * weight),
                chest=(-1, -1.5 * weight, -1.8 * weight), breath=breath,
                head=(0.8 * wave(phase, 2, 0.2) - 1, 2.5 * wave(phase, 1, 0.3), 1.5 + 2.8 * wave(phase, 1, 0.12)),
                arms=[Arm((0.212 + 0.018 * side * weight, 0.856 + 0.002 * breath, 0.06 + 0.01 * wave(phase, 2, 0.2)),
                          curl=19 + 4 * side * weight) for side in SIDES],
                feet=[Foot((0.066, 0, 0.02), splay=11), Foot((0.066, 0, -0.005))],
                skirt_swing=(0.008 * wave(phase, 1, 0.1), 0, 0),
                eyes=glances(phase, (0.06, 0, 0), (0.22, 2.4, -0.8), (0.36, 0.3, 0), (0.6, -2, 0.5), (0.7, 0, 0)))


def stride(phase):
    """On the floor the foot moves back at exactly her speed."""
    travel, strike = WALK_SPEED * WALK_CYCLE, 0.325
    if phase < WALK_STANCE:
        return Foot((0.06, 0, strike - travel * phase), 50 * np.clip((phase - 0.3) / 0.25, 0, 1) ** 2
                    - 17 * ramp(0.11, 0, phase), 0)
    t = (phase - WALK_STANCE) / (1 - WALK_STANCE)
    ahead = strike - travel * phase + travel * ramp(0, 1, t)
    lift, pitch = spline([(0, 0, 50), (0.2, 0.03, 58), (0.5, 0.04, 22), (0.8, 0.03, -10), (1, 0, -17)], t)
    return Foot((0.06, lift, ahead), pitch, 0)


def walk(phase):
    left_ahead = wave(phase, 1, -0.25)
    arms = []
    for side in SIDES:
        ahead = -side * wave(phase, 1, -0.22)
        arms.append(Arm((0.222 - 0.012 * ahead, 0.875 + 0.028 * ahead + 0.025 * ahead ** 2, 0.035 + 0.15 * ahead)))
    return Pose(shift=(0.014 * wave(phase), -0.028 - 0.017 * wave(phase, 2, -0.22), 0),
                hips=(2, -7 * left_ahead, 3 * wave(phase, 1, -0.05)), chest=(3, 5 * left_ahead, -wave(phase)),
                head=(0.7 * wave(phase, 2), 0, 0.8 * wave(phase)), hair=(2.5 * wave(phase, 2, 0.1), 0, 0), arms=arms,
                feet=[stride(phase), stride((phase + 0.5) % 1)], skirt_swing=(0.012 * wave(phase, 1, 0.15), 0, 0))


def cooking(phase):
    """Stirs the pot with her right hand, the left on her hip."""
    across, ahead = wave(phase, 4), wave(phase, 4, 0.25)
    stir = Arm((0.105 + 0.035 * across, 1.15, 0.485 + 0.03 * ahead), (0.5, -1, -0.2), -22, 8 + 8 * across, 68, True)
    return Pose(shift=(0.012 * wave(phase), -0.008, 0.05), hips=(3, 5, 2 * wave(phase)), breath=wave(phase, 2),
                chest=(9 + ahead, 13 + 1.5 * across, 0), head=(19 - 9 * pulse(phase, 0.55, 0.95), 0, 4 * wave(phase)),
                arms=[Arm((0.188, 1.035, -0.005), (1, 0, -0.5), 60, -48, 10), stir],
                feet=[Foot((0.085, 0, 0.02)), Foot((0.085, 0, 0.1))],
                eyes=glances(phase, (0, 0, -1.2), (0.5, 0, 0), (0.64, 1.8, 0.3), (0.8, 0, 0), (0.95, 0, -1.2)))


def watching(phase):
    """Hands behind her back, head on one side, rocking a little on her feet."""
    rock = wave(phase, 2)
    behind = [Arm((0.075, 0.925, -0.17 - 0.014 * side), (0.7, 0, -1), 10, 12, 34) for side in SIDES]
    return Pose(shift=(-0.02, -0.004, 0.008 * rock), hips=(1, 4 * wave(phase), -3), breath=wave(phase, 2, 0.2),
                chest=(2 + rock, 5 * wave(phase, 1, 0.05), 1.5), arms=behind,
                head=(0, 2 * wave(phase), -5 + 3 * wave(phase, 1, 0.2)),
                feet=[Foot((0.07, 0, -0.09), 20, 16), Foot((0.06, 0, 0))],
                eyes=glances(phase, (0, 0, -0.5), (0.25, 1.8, -1), (0.45, 0, -0.5), (0.7, -1.6, 0.3), (0.82, 0, -0.5)))


def dinner(phase):
    """Seated with her hands on the table; once in a loop she lifts one to make a point."""
    talk, breath = pulse(phase, 0.45, 0.9, 0.14), wave(phase, 2)
    resting = Arm((0.13, 0.782, 0.425), (0.6, -1, -0.2), 75, -4, 9, True)
    wrist = lerp(vec(0.14, 0.782, 0.42), vec(0.19, 0.89 + 0.012 * wave(phase, 6), 0.35), talk)
    gesture = Arm(wrist, (0.6, -1, -0.2), lerp(75, -45, talk), lerp(-4, -18, talk), 9 + 8 * talk, True)
    return Pose(shift=(0, -0.342, 0), hips=(3, 0, 0), chest=(12 - 2 * talk, -3 * talk, 0), breath=breath,
                head=(1 + 1.5 * talk * wave(phase, 6), 3 * wave(phase), 4 * wave(phase, 1, 0.15)),
                arms=[resting, gesture], feet=[Foot((0.065, 0, 0.42), splay=2), Foot((0.065, 0, 0.38), splay=2)],
                skirt_fullness=0.62, seated=True,
                eyes=glances(phase, (0.1, 0, 0), (0.28, -2, -1.2), (0.4, 0, 0), (0.78, 1.5, 0.4), (0.86, 0, 0)))


def slow_sway(phase):
    """Eight beats: she sways from foot to foot, arms drifting wide like a waltz without a partner."""
    sway, late = wave(phase, 2, -0.25), wave(phase, 2, -0.15)
    arms = [Arm((0.41 + 0.07 * side * late, 1.13 + 0.17 * side * late, 0.17 - 0.05 * side * late), (0.2, -0.6, -1),
                40, -26 * side * wave(phase, 2, 0.1), 14) for side in SIDES]
    head = (0, 8 * late, -7 * wave(phase, 2, -0.08))
    return Pose(shift=(0.075 * sway, -0.032 + 0.014 * wave(phase, 4, -0.25), 0), hips=(0, 14 * late, 5 * sway),
                chest=(0, 20 * late, -5 * late), head=head, eyes=steady(head), arms=arms,
                hair=(0, 0, 4 * wave(phase, 2)), skirt_swing=(0.05 * wave(phase, 2, -0.05), 0, 0), skirt_fullness=1.06,
                feet=[Foot((0.13, 0, 0), 26 * ramp(0, 1, -side * sway), 14) for side in SIDES])


def step_and_clap(phase):
    """Four beats: step left, close and clap, step right, close and clap."""
    beat = phase * 4

    def foot(side, out, back):
        outwards = ramp(out - 0.75, out, beat) - ramp(back - 0.75, back, beat)
        lift = sum(np.sin(np.pi * ramp(end - 0.75, end, beat)) for end in (out, back))
        return Foot((side * (lerp(-0.1, 0.1, outwards) + side * 0.075), 0.035 * lift, 0), 16 * lift)

    apart, side_to_side = abs(np.sin(np.pi * beat / 2)), wave(phase, 1, 0.17)
    head = (3 * wave(phase, 4, -0.15), 4 * side_to_side, -8 * side_to_side)
    clap = Arm((0.024 + 0.24 * apart, 1.27 - 0.1 * apart, 0.27 - 0.03 * apart), (0.7, -1, -0.2), 0, -28, 3 + 14 * apart)
    return Pose(shift=(0.1 * side_to_side, -0.036 - 0.016 * wave(phase, 4, -0.25), 0),
                hips=(0, 8 * side_to_side, 5 * side_to_side), chest=(3, 16 * side_to_side, -6 * side_to_side),
                head=head, eyes=steady(head), arms=[clap, clap],
                hair=(3 * wave(phase, 4), 0, 4 * wave(phase, 1, 0.35)), feet=[foot(1, 1, 4), foot(-1, 2, 3)],
                skirt_swing=(0.05 * wave(phase, 1, 0.35), 0, 0))


def jump_and_reach(phase):
    """Eight beats: she bounces and kicks, throwing each hand up in turn."""
    lead, bounce = wave(phase, 4, -0.25), wave(phase, 8, -0.25)
    head = (3 * wave(phase, 8, -0.15) - 3, 8 * wave(phase), 4 * lead)
    arms, feet = [], []
    for side in SIDES:
        up, kick = ramp(-1, 1, side * lead), ramp(0, 1, -side * lead)
        arms.append(Arm(spline([(0, 0.2, 1.13, 0.2), (0.5, 0.24, 1.42, 0.29), (1, 0.33, 1.77, 0.12)], up),
                        spline([(0, 0.3, -0.6, -1), (0.5, 0.25, -1, 0), (1, 1, -0.5, 0.4)], up),
                        45 * up, -8, lerp(60, 6, up)))
        feet.append(Foot((0.095, 0.03 * kick, 0.15 * kick), -14 * kick))
    return Pose(shift=(0.04 * lead, -0.034 - 0.024 * bounce, 0), hips=(0, 16 * wave(phase), 6 * lead),
                chest=(1 + 2 * bounce, 18 * wave(phase), 5 * lead), hair=(5 * wave(phase, 8), 0, 5 * wave(phase, 4)),
                head=head, eyes=steady(head), arms=arms, feet=feet,
                skirt_swing=(0.035 * wave(phase, 4), 0, 0), skirt_fullness=1.08)


# Name: pose function, seconds, keys.
CLIPS = {
    "Idle": (idle, 8, 48),
    "Walk": (walk, WALK_CYCLE, 40),
    "Cooking": (cooking, 6, 64),
    "Watching": (watching, 7, 42),
    "Dinner": (dinner, 8, 72),
    "Dance1": (slow_sway, 8 * 60 / 96, 80),
    "Dance2": (step_and_clap, 4 * 60 / 116, 64),
    "Dance3": (jump_and_reach, 8 * 60 / 136, 96),
}


def sample(name):
    """A clip's times and tracks. Every clip has the same tracks, so that any two can be blended."""
    pose_at, seconds, keys = CLIPS[name]
    tracks = {}
    for key in range(keys + 1):
        for joint, translation, rotation in Skeleton(pose_at(key % keys / keys)).local():
            turns = tracks.setdefault((joint, "rotation"), [])
            turned = quaternion(rotation)
            turns.append(-turned if turns and turned @ turns[-1] < 0 else turned)
            if joint == "Hips" or joint.startswith("Skirt") or joint.endswith("Eye"):
                tracks.setdefault((joint, "translation"), []).append(translation)
    tracks["Spoon", "scale"] = np.full((keys + 1, 3), 1 if name == "Cooking" else HIDDEN_SCALE)
    return np.linspace(0, seconds, keys + 1), {target: np.array(values) for target, values in tracks.items()}
