#!/usr/bin/env python3
"""Draws the people of the game from one description of their poses.

Every pose is a skeleton of joints, seen from the front right. From it come the pictures of the
body parts (town body, hands and heads; the wrestler's upper body, front and back arm, legs and
head) in all four facings, and the part rows of content/tables/people/parts.table that place and
layer them. Run it from the repository's top folder after changing a pose or a look:

    python3 tools/art/people.py

Facing 1 is the skeleton as written (front, looking down and right), facing 0 its back view
(looking up and right), facings 2 and 3 their mirror images. Light is put on afterwards with
`bevel`, so it comes from the upper left in every facing.
"""

import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(ROOT, "content", "art", "people")
PACKS = os.path.join(ROOT, "content", "packs")
TABLES = os.path.join(ROOT, "content", "tables", "people")

FACINGS = 4  # 0 up-right (back), 1 down-right (front), 2 down-left (front), 3 up-left (back)


def mirror_x(x, width):
    return width - 1 - x


# ---------------------------------------------------------------------------------------------
# Drawing statements


class Frame:
    """The statements of one frame of one part picture."""

    def __init__(self, width, mirrored):
        self.width = width
        self.mirrored = mirrored
        self.lines = []

    def X(self, x):
        return mirror_x(x, self.width) if self.mirrored else x

    def line(self, a, b, colour, width=1):
        self.lines.append(f"line {self.X(a[0])} {a[1]} {self.X(b[0])} {b[1]} {colour} {width}")

    def ellipse(self, x, y, w, h, colour):
        left = self.X(x + w - 1) if self.mirrored else x
        self.lines.append(f"ellipse {left} {y} {w} {h} {colour}")

    def rect(self, x, y, w, h, colour):
        left = self.X(x + w - 1) if self.mirrored else x
        self.lines.append(f"rect {left} {y} {w} {h} {colour}")

    def poly(self, points, colour):
        coords = " ".join(f"{self.X(x)} {y}" for x, y in points)
        self.lines.append(f"poly {coords} {colour}")

    def dots(self, points, colour):
        coords = " ".join(f"{self.X(x)} {y}" for x, y in points)
        self.lines.append(f"dots {coords} {colour}")

    def raw(self, text):
        self.lines.append(text)


def picture(name, size, frames, origin, bodies, finish=("bevel", "outline"), columns=None):
    """A picture whose frame k is drawn by the statement list bodies[k]."""
    head = f"picture {name} {size[0]}x{size[1]} frames {frames} origin {origin[0]},{origin[1]}"
    if columns:
        head += f" columns {columns}"
    out = [head]
    for k, lines in enumerate(bodies):
        if not lines:
            continue
        out.append(f"  frame {k}")
        out.extend("    " + line for line in lines)
    out.extend("  " + line for line in finish)
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------------------------------------
# Wrestlers: 40x40 parts standing on the bottom centre, 30x30 heads hanging from the neck.

W = 40
# A standing wrestler's head sits this far down on his neck, between his shoulders. The screens
# write a name (the locker room's) to 36 pixels above the point a figure stands on and hang a
# balloon's body to 33 above it; with the head right on the neck the tallest hair reached 40.
HEAD_SINK = 4


def stand_base(**changes):
    pose = dict(
        neck=(21, 20), sh=((15, 22), (26, 22)), el=((13, 27), (28, 27)), ha=((14, 31), (28, 31)),
        hip=((18, 30), (24, 30)), kn=((17, 35), (25, 35)), ft=((16, 39), (26, 39)), lean=0,
        head=None, lying=None)
    pose.update(changes)
    return pose


def lying(kind):
    """Flat on the mat, head to the left: the near arm and leg along the floor, the far arm flung
    out and the far knee raised, so that the figure still reads as a body."""
    return dict(neck=(9, 35), sh=((12, 36), (12, 32)), el=((17, 38), (15, 28)),
                ha=((21, 38), (19, 25)), hip=((24, 36), (24, 33)), kn=((30, 36), (29, 29)),
                ft=((35, 37), (34, 33)), lean=0, head=None, lying=kind)


def plank(low):
    """Face down on straight arms, head to the left and lifted to look ahead, the body in one
    line down to the toes; low, the elbows bent back and the chest near the mat."""
    d = 4 if low else 0
    el = ((16, 36), (17, 33)) if low else ((12, 34), (13, 31))
    return dict(neck=(8, 28 + d), sh=((12, 30 + d), (13, 27 + d)), el=el,
                ha=((12, 39), (13, 36)), hip=((25, 33 + d * 3 // 4), (25, 30 + d * 3 // 4)),
                kn=((31, 35 + d // 2), (31, 32 + d // 2)), ft=((37, 38), (37, 35)), lean=0,
                head=None, lying="plank")


# The wrestling sets and their frames. Frame meanings follow the moves table.
W_SETS = [
    ("stance", [  # 0 fighting stance, 1 high guard
        stand_base(el=((14, 27), (29, 26)), ha=((18, 23), (31, 22)),
                               kn=((15, 35), (27, 35)), ft=((13, 39), (29, 39))),
        stand_base(el=((15, 26), (27, 26)), ha=((19, 20), (24, 20)), kn=((16, 35), (26, 35)),
                   ft=((15, 39), (27, 39))),
    ]),
    ("walk", [
        stand_base(el=((12, 27), (29, 26)), ha=((11, 31), (31, 30)), kn=((19, 35), (23, 35)),
                   ft=((21, 39), (20, 39))),
        stand_base(el=((13, 27), (28, 27)), ha=((14, 31), (28, 31)), kn=((18, 35), (25, 34)),
                   ft=((17, 39), (25, 37))),
        stand_base(el=((15, 27), (26, 27)), ha=((17, 31), (24, 31)), kn=((16, 35), (27, 35)),
                   ft=((13, 39), (29, 39))),
        stand_base(el=((13, 27), (28, 27)), ha=((14, 31), (28, 31)), kn=((17, 34), (25, 35)),
                   ft=((17, 37), (26, 39))),
    ]),
    ("strike", [  # 0 wind-up, 1 arm raised high, 2 lunging punch
        stand_base(neck=(20, 20), sh=((14, 22), (25, 22)), el=((15, 27), (23, 26)),
                   ha=((19, 24), (20, 23)), kn=((15, 35), (27, 35)), ft=((13, 39), (29, 39))),
        stand_base(el=((14, 17), (28, 27)), ha=((15, 11), (29, 31)), kn=((16, 35), (26, 35)),
                   ft=((15, 39), (27, 39))),
        stand_base(neck=(23, 21), sh=((17, 23), (28, 23)), hip=((19, 30), (25, 30)),
                   el=((13, 27), (33, 23)), ha=((12, 30), (38, 23)), kn=((15, 35), (29, 34)),
                   ft=((12, 39), (31, 39))),
    ]),
    ("throw", [  # 0 lock-up, 1 lifting overhead, 2 slamming down
        stand_base(neck=(23, 21), sh=((17, 23), (28, 23)), hip=((19, 30), (25, 30)),
                   el=((22, 27), (32, 25)), ha=((28, 24), (36, 23)), kn=((15, 35), (28, 35)),
                   ft=((13, 39), (30, 39))),
        stand_base(el=((12, 15), (30, 15)), ha=((13, 7), (29, 7)), kn=((15, 35), (27, 35)),
                   ft=((13, 39), (29, 39))),
        stand_base(neck=(23, 23), sh=((17, 25), (28, 25)), hip=((19, 31), (25, 31)),
                   el=((21, 30), (31, 29)), ha=((27, 33), (35, 32)), kn=((15, 35), (29, 35)),
                   ft=((13, 39), (31, 39))),
    ]),
    ("down", [lying("supine"), lying("prone"),
              # 2 stretched out straight, for the dives and covers that turn it flat
              stand_base(el=((13, 13), (29, 13)), ha=((14, 5), (28, 5)),
                         hip=((19, 30), (23, 30)), kn=((19, 35), (23, 35)),
                         ft=((19, 39), (23, 39)))]),
    ("seated", [  # 0 seated, 1 seated with a hand raised to eat or cheer
        sit_a := stand_base(neck=(20, 25), sh=((14, 27), (25, 27)), el=((14, 32), (27, 32)),
                            ha=((19, 34), (29, 34)), hip=((18, 34), (23, 34)),
                            kn=((25, 34), (29, 34)), ft=((25, 39), (29, 39))),
        dict(sit_a, el=((15, 31), (27, 32)), ha=((21, 27), (29, 34))),
    ]),
]
# Sets added later go at the end, so that the sets above keep their rows.
W_EXTRA_SETS = [
    ("kick", [  # 0 knee chambered, 1 front kick at the waist, 2 high kick, 3 low sweep
        stand_base(neck=(19, 20), sh=((13, 22), (24, 22)), el=((12, 27), (27, 25)),
                   ha=((16, 23), (29, 21)), hip=((17, 30), (23, 30)), kn=((16, 35), (31, 27)),
                   ft=((15, 39), (31, 34))),
        stand_base(neck=(18, 21), sh=((12, 23), (23, 22)), el=((9, 27), (25, 25)),
                   ha=((8, 31), (28, 22)), hip=((17, 30), (23, 30)), kn=((16, 35), (30, 29)),
                   ft=((15, 39), (37, 28))),
        stand_base(neck=(17, 22), sh=((11, 24), (22, 23)), el=((8, 28), (25, 27)),
                   ha=((5, 30), (28, 30)), hip=((17, 31), (23, 30)), kn=((17, 36), (29, 25)),
                   ft=((16, 39), (35, 18))),
        stand_base(neck=(20, 20), sh=((14, 22), (25, 22)), el=((12, 27), (28, 25)),
                   ha=((15, 24), (30, 22)), hip=((18, 31), (24, 31)), kn=((16, 35), (29, 35)),
                   ft=((15, 39), (36, 38))),
    ]),
    ("hurt", [  # 0 knocked back, arms flung forward, 1 doubled over, hands to the belly
        stand_base(neck=(16, 21), sh=((10, 23), (21, 22)), el=((11, 28), (25, 26)),
                   ha=((15, 31), (30, 27)), hip=((17, 30), (23, 30)), kn=((18, 35), (25, 35)),
                   ft=((19, 39), (27, 39))),
        stand_base(neck=(28, 26), sh=((22, 26), (31, 27)), el=((22, 31), (30, 32)),
                   ha=((25, 32), (27, 32)), hip=((18, 30), (24, 30)), kn=((19, 35), (25, 35)),
                   ft=((16, 39), (26, 39))),
    ]),
    ("crouch", [  # 0 down on one knee, reaching forward, 1 tucked into a ball in the air
        stand_base(neck=(24, 24), sh=((18, 26), (29, 26)), el=((22, 31), (33, 29)),
                   ha=((28, 32), (37, 30)), hip=((18, 33), (24, 33)), kn=((15, 39), (29, 33)),
                   ft=((10, 39), (29, 39))),
        stand_base(neck=(22, 23), sh=((16, 25), (27, 25)), el=((18, 30), (29, 30)),
                   ha=((24, 31), (31, 32)), hip=((19, 32), (24, 32)), kn=((25, 28), (29, 28)),
                   ft=((21, 35), (25, 35))),
    ]),
    ("pushup", [plank(False), plank(True)]),  # 0 arms straight, 1 chest down
]
# The same figures in training wear: sets of the town that show the frames of a match set.
TOWN_W_SETS = [("town_stance", "stance"), ("town_walk", "walk"), ("town_strike", "strike"),
               ("town_down", "down"), ("town_sit", "seated"), ("town_pushup", "pushup")]


class Build:
    def __init__(self, name, shoulder=0, waist=0, belly=False, top=False, arm=3, thigh=4,
                 emblem=False, legs="trunks"):
        self.name, self.shoulder, self.waist, self.emblem = name, shoulder, waist, emblem
        self.legs = legs  # trunks, shorts (to the knee) or tights (to the boots)
        self.belly, self.top, self.arm, self.thigh = belly, top, arm, thigh


BUILDS = [
    Build("normal"),
    Build("heavy", shoulder=2, waist=4, belly=True, arm=4, thigh=5),
    Build("slim", shoulder=-1, waist=-1, top=True, arm=2, thigh=3),
    Build("normal_tights", legs="tights"),
    Build("normal_shorts", legs="shorts"),
    Build("heavy_singlet", shoulder=2, waist=4, belly=True, top=True, arm=4, thigh=5),
    Build("slim_tights", shoulder=-1, waist=-1, top=True, arm=2, thigh=3, legs="tights"),
    Build("heavy_shorts", shoulder=2, waist=4, belly=True, arm=4, thigh=5, legs="shorts"),
    Build("giant", shoulder=3, waist=3, arm=5, thigh=5),
    Build("slim_shorts", shoulder=-1, waist=-1, arm=2, thigh=3, legs="shorts"),
    Build("slim_top_shorts", shoulder=-1, waist=-1, top=True, arm=2, thigh=3, legs="shorts"),
]

SKIN, SKIN_DARK = "skin2", "skin1"
MAIN, MAIN_DARK = "blue2", "blue1"
TRIM, TRIM_DARK = "red2", "red1"


def w_legs(fr, pose, build, back):
    hipL, hipR = pose["hip"]
    knL, knR = pose["kn"]
    ftL, ftR = pose["ft"]
    t = build.thigh
    if pose["lying"] == "plank":
        # Up on the toes, far leg first; the trunks round the hips.
        for hip, kn, ft, skin, trim, main in ((hipR, knR, ftR, SKIN_DARK, TRIM_DARK, MAIN_DARK),
                                              (hipL, knL, ftL, SKIN, TRIM, MAIN)):
            fr.line(hip, kn, main if build.legs != "trunks" else skin, t)
            fr.line(kn, ft, main if build.legs == "tights" else skin, t - 1)
            fr.rect(ft[0] - 2, ft[1] - 2, 4, 3, trim)
        fr.poly([(hipR[0] - 4, hipR[1] - 2), (hipR[0] + 3, hipR[1] - 2),
                 (hipL[0] + 3, hipL[1] + 2), (hipL[0] - 4, hipL[1] + 2)], MAIN)
        return
    if pose["lying"]:
        # Far leg first, then the near one; the trunks cover the hips.
        for hip, kn, ft, skin, trim, main in ((hipR, knR, ftR, SKIN_DARK, TRIM_DARK, MAIN_DARK),
                                              (hipL, knL, ftL, SKIN, TRIM, MAIN)):
            fr.line(hip, kn, main if build.legs != "trunks" else skin, t)
            fr.line(kn, ft, main if build.legs == "tights" else skin, t - 1)
            fr.rect(ft[0] - 3, ft[1] - 1, 4, 3, trim)
            fr.rect(ft[0], ft[1] - 2, 2, 3, trim)
        fr.poly([(22, hipR[1] - 2), (27, hipR[1] - 2), (27, hipL[1] + 2), (22, hipL[1] + 2)], MAIN)
        return
    for hip, kn, ft, skin, trim, main in ((hipR, knR, ftR, SKIN_DARK, TRIM_DARK, MAIN_DARK),
                                          (hipL, knL, ftL, SKIN, TRIM, MAIN)):
        fr.line(hip, kn, main if build.legs != "trunks" else skin, t)
        fr.line(kn, (ft[0], ft[1] - 3), trim, t - 1)
        if build.legs == "tights":
            fr.line(kn, (ft[0], ft[1] - 4), main, t - 1)
            # A stripe of the boots' colour down the leg.
            fr.line(hip, (ft[0], ft[1] - 4), trim, 1)
        fr.line(kn, (kn[0], kn[1]), trim, t)  # knee pad
        fr.rect(ft[0] - 1, ft[1] - 3, 3, 3, trim)
        # The boot's toe points where the wrestler looks.
        fr.rect(ft[0], ft[1] - 1, 3, 2, trim)
    top = min(hipL[1], hipR[1]) - 2
    fr.poly([(hipL[0] - 2 - build.waist // 2, top), (hipR[0] + 2 + build.waist // 2, top),
             (hipR[0] + 2 + build.waist // 2, top + 4), (hipR[0], top + 5), (hipL[0], top + 5),
             (hipL[0] - 2 - build.waist // 2, top + 4)], MAIN)
    fr.line((hipL[0] - 2 - build.waist // 2, top), (hipR[0] + 2 + build.waist // 2, top), TRIM)


def w_torso(fr, pose, build, back):
    shL, shR = pose["sh"]
    hipL, hipR = pose["hip"]
    s, w = build.shoulder, build.waist
    colour = MAIN if build.top else SKIN
    if pose["lying"] == "plank":
        # The back on top, the chest under it, from the shoulders to the hips.
        fr.poly([(shR[0] - 2, shR[1] - 1), (hipR[0], hipR[1] - 1), (hipL[0], hipL[1] + 1),
                 (shL[0] - 2, shL[1] + 2)], colour)
        fr.ellipse(shR[0] - 3, shR[1] - 1, 5, shL[1] - shR[1] + 3, SKIN if not build.top else colour)
        fr.rect(pose["neck"][0], pose["neck"][1] - 1, shR[0] - pose["neck"][0], 3, SKIN)
        if not build.top:
            fr.line((shR[0] + 2, shR[1] + 1), (hipR[0] - 2, hipR[1] + 1), SKIN_DARK)
        return
    if pose["lying"]:
        y0, y1 = min(shL[1], shR[1]), max(shL[1], shR[1])
        fr.poly([(11, y0 - 1), (24, y0), (24, y1), (11, y1 + 1)], colour)
        if build.top:
            fr.rect(11, y0 - 1, 3, y1 - y0 + 3, SKIN)
        if pose["lying"] == "supine" and not build.top:
            fr.line((15, y0 + 1), (15, y1 - 1), SKIN_DARK)
        return
    waistY = min(hipL[1], hipR[1]) - 2
    points = [(shL[0] - 1 - s, shL[1] - 1), (shR[0] + 1 + s, shR[1] - 1),
              (hipR[0] + 1 + w // 2, waistY), (hipL[0] - 1 - w // 2, waistY)]
    fr.poly(points, colour)
    # Shoulders round off the top corners.
    fr.ellipse(shL[0] - 2 - s, shL[1] - 2, 5, 5, SKIN)
    fr.ellipse(shR[0] - 2 + s, shR[1] - 2, 5, 5, SKIN_DARK if back else SKIN)
    if build.belly:
        fr.ellipse(hipL[0] - 2, waistY - 6, hipR[0] - hipL[0] + 5, 7, colour)
    fr.rect(pose["neck"][0] - 2, pose["neck"][1] - 1, 4, 3, SKIN)
    if back:
        fr.line((pose["neck"][0], pose["neck"][1] + 3), (pose["neck"][0], waistY - 2), SKIN_DARK)
    elif not build.top:
        mid = (shL[0] + shR[0]) // 2
        fr.line((shL[0] + 1, shL[1] + 3), (mid, shL[1] + 4), SKIN_DARK)
        fr.line((mid + 1, shR[1] + 4), (shR[0] - 1, shR[1] + 3), SKIN_DARK)
        fr.line((mid, shL[1] + 6), (mid, waistY - 1), SKIN_DARK)
    else:
        fr.line((shL[0], shL[1]), (shR[0], shR[1]), TRIM)
        if build.emblem:
            # The promotion's badge on the training shirt.
            mid = (shL[0] + shR[0]) // 2
            fr.rect(mid - 1, shL[1] + 3, 3, 3, "white")
            fr.dots([(mid, shL[1] + 4)], MAIN_DARK)


def w_arm(fr, pose, build, side, near):
    sh, el, ha = pose["sh"][side], pose["el"][side], pose["ha"][side]
    skin = SKIN if near else SKIN_DARK
    trim = TRIM if near else TRIM_DARK
    fr.line(sh, el, skin, build.arm + 1)
    fr.line(el, ha, skin, build.arm)
    # A wristband a little above the fist.
    wx = ha[0] + (el[0] - ha[0]) * 2 // 5
    wy = ha[1] + (el[1] - ha[1]) * 2 // 5
    fr.line((wx, wy), ha, trim, build.arm)
    fr.ellipse(ha[0] - 1, ha[1] - 1, 3, 3, skin)


def w_part_frames(part, build):
    """Frame bodies of one wrestler part over all sets, frames and facings (see w_frames)."""
    bodies = []
    for _set, poses, index, pose, facing in w_frames():
        fr = Frame(W, facing >= 2)
        back = facing in (0, 3)
        if part == "lower":
            w_legs(fr, pose, build, back)
        elif part == "upper":
            w_torso(fr, pose, build, back)
        else:
            # In the front view the near arm is the left one (index 0), in the back view the right.
            near_side = 1 if back else 0
            if pose["lying"]:
                near_side = 0
            side = near_side if part == "front" else 1 - near_side
            w_arm(fr, pose, build, side, part == "front")
        bodies.append(fr.lines)
    return bodies


def w_frames():
    """Every wrestling frame in sheet order: set by set, pose by pose, facing by facing."""
    out = []
    for name, poses in W_SETS + W_EXTRA_SETS:
        for index, pose in enumerate(poses):
            for facing in range(FACINGS):
                out.append((name, poses, index, pose, facing))
    return out


# ---------------------------------------------------------------------------------------------
# Heads: drawn in a 20x20 square with the chin on the bottom centre; wrestlers get the same head
# in a 30x30 square.

EXPRESSIONS = ["normal", "smile", "silent", "angry", "sad", "sad2", "down", "up"]

HAIR = "wood2"
HAIR_DARK = "wood1"


def mask_eyes(fr, expression, y):
    """The pupils and brows of a mask whose eye holes lie on row y, by the expression."""
    if expression in ("smile", "up"):
        fr.dots([(9, y + 1), (10, y), (11, y + 1), (13, y + 1), (14, y), (15, y + 1)], "gray0")
        return
    if expression in ("silent", "down"):
        fr.line((9, y + 1), (11, y + 1), "gray0")
        fr.line((13, y + 1), (15, y + 1), "gray0")
        return
    fr.dots([(10, y + 1), (14, y + 1)], "gray0")
    if expression == "angry":
        fr.line((8, y - 2), (11, y - 1), "gray0")
        fr.line((13, y - 1), (16, y - 2), "gray0")
    elif expression in ("sad", "sad2"):
        fr.line((8, y - 1), (11, y - 2), "gray0")
        fr.line((13, y - 2), (16, y - 1), "gray0")
    if expression == "sad2":
        fr.dots([(10, y + 3)], "blue3")


def head_frame(style, expression, facing, mouth, mirrored):
    fr = Frame(20, mirrored)
    back = facing in (0, 3)
    masked = style in ("mask", "mask2")
    face = "red2" if masked else SKIN
    # Skull and jaw.
    fr.ellipse(4, 8, 12, 11, face)
    fr.rect(6, 15, 8, 4, face)
    if style == "afro":
        # A round crown of curls over the skull, wider than the head.
        fr.ellipse(2, 1, 16, 11, HAIR)
        fr.dots([(5, 3), (9, 2), (13, 4), (7, 6), (12, 7)], HAIR_DARK)
    if style == "long" or style == "pony" and back:
        fr.poly([(4, 10), (11, 9), (11, 20), (5, 20)], HAIR_DARK)
    if style == "mask2":
        # The luchador's mask: a pale crest from brow to nape, and gold rims round the eyes.
        fr.ellipse(4, 7, 12, 12, "red2")
        if back:
            fr.rect(8, 7, 3, 11, "white")
            fr.line((9, 9), (9, 17), "red1")
        else:
            fr.poly([(7, 7), (11, 7), (10, 11), (8, 11)], "white")
            fr.ellipse(8, 11, 4, 3, "yellow2")
            fr.ellipse(12, 11, 4, 3, "yellow2")
            fr.rect(9, 12, 2, 2, "white")
            fr.rect(13, 12, 2, 2, "white")
            mask_eyes(fr, expression, 11)
            fr.poly([(11, 14), (13, 14), (12, 16)], "white")
            fr.rect(10, 16, 5, 3, SKIN)
            fr.dots([(12, 17), (13, 17)] if not mouth else [(12, 17), (13, 17), (12, 18)], "red0")
    elif masked:
        fr.ellipse(4, 7, 12, 12, "red2")
        if back:
            # The lacing down the back of the mask.
            fr.line((9, 8), (9, 18), "yellow2")
            fr.dots([(8, 11), (10, 11), (8, 14), (10, 14)], "yellow1")
        else:
            # Flames round white eye holes, and the chin left bare.
            fr.poly([(6, 9), (12, 9), (10, 11), (15, 10), (12, 13), (7, 12)], "yellow2")
            fr.rect(9, 12, 3, 2, "white")
            fr.rect(13, 12, 3, 2, "white")
            mask_eyes(fr, expression, 12)
            fr.rect(10, 16, 5, 3, SKIN)
            fr.dots([(12, 17), (13, 17)] if not mouth else [(12, 17), (13, 17), (12, 18)], "red0")
    elif back:
        # The back of the head: hair over most of it, the ear and cheek on the right.
        if style == "mohawk":
            # Shaved all round but for the crest down the middle.
            fr.poly([(8, 17), (8, 6), (9, 3), (11, 3), (12, 6), (12, 17)], HAIR)
            fr.dots([(10, 5), (9, 9), (10, 13)], HAIR_DARK)
        elif style == "afro":
            fr.ellipse(3, 3, 14, 14, HAIR)
        elif style != "bald":
            fr.ellipse(4, 7, 12, 10, HAIR)
            fr.rect(4, 12, 9, 5, HAIR)
        if style == "slick":
            # Combed straight back, with a shine along it.
            fr.line((7, 8), (7, 14), HAIR_DARK)
            fr.line((11, 8), (11, 14), HAIR_DARK)
        fr.rect(13, 12, 2, 3, SKIN_DARK)
        if style == "spiky":
            fr.poly([(4, 9), (1, 7), (5, 6), (4, 3), (8, 5), (10, 2), (12, 5), (15, 4), (14, 8)], HAIR)
        if style == "pony":
            fr.ellipse(3, 9, 4, 4, HAIR_DARK)
            fr.line((3, 12), (2, 18), HAIR_DARK, 2)
        if style == "bun":
            fr.ellipse(2, 5, 6, 6, HAIR)
        if style == "cap":
            fr.ellipse(4, 6, 12, 6, "green2")
            fr.rect(4, 10, 12, 2, "green1")
        if style == "towel":
            # The head towel over the crown, knotted at the back.
            fr.ellipse(4, 5, 12, 7, "gray5")
            fr.rect(4, 10, 12, 2, "gray5")
            fr.line((4, 11), (15, 11), "gray3")
            fr.rect(9, 11, 3, 2, "gray4")
        if style == "band":
            # The headband's knot, its two ends hanging down the nape.
            fr.rect(4, 10, 12, 2, "green2")
            fr.line((9, 12), (8, 16), "green1")
            fr.line((10, 12), (12, 15), "green1")
        if style == "twin":
            # Two tails tied high on either side.
            fr.dots([(4, 9), (15, 9)], "green2")
            fr.line((3, 10), (2, 18), HAIR, 2)
            fr.line((16, 10), (17, 18), HAIR, 2)
        if style == "bob":
            fr.rect(4, 12, 12, 6, HAIR)
        if style == "hat":
            fr.ellipse(4, 5, 12, 6, "green2")
            fr.rect(1, 9, 18, 2, "green1")
        if style == "specs":
            fr.dots([(4, 13), (15, 13)], "gray1")
    else:
        # Hair on top and at the back (the left), the face turned to the right.
        if style == "mohawk":
            # A tall crest from the brow back, the sides shaved.
            fr.poly([(5, 9), (6, 3), (9, 0), (13, 2), (14, 7), (11, 7), (9, 9)], HAIR)
            fr.line((7, 4), (10, 2), HAIR_DARK)
            fr.dots([(5, 11), (7, 10)], SKIN_DARK)
        elif style == "afro":
            fr.ellipse(2, 2, 11, 9, HAIR)
            fr.rect(3, 8, 4, 7, HAIR)
        elif style == "slick":
            # Flat on top and combed back, with a sideburn and a shine.
            fr.ellipse(4, 7, 12, 5, HAIR)
            fr.rect(4, 9, 4, 6, HAIR)
            fr.line((6, 8), (12, 7), HAIR_DARK)
            fr.rect(9, 11, 1, 3, HAIR)
        elif style not in ("bald",):
            fr.ellipse(4, 7, 12, 6, HAIR)
            fr.rect(4, 9, 4, 7, HAIR)
        if style == "spiky":
            fr.poly([(4, 10), (1, 7), (5, 6), (4, 3), (8, 5), (10, 2), (12, 5), (16, 4), (15, 9)], HAIR)
        if style == "long":
            fr.rect(4, 9, 3, 11, HAIR)
        if style == "pony":
            fr.ellipse(2, 8, 4, 4, HAIR)
            fr.line((2, 11), (1, 17), HAIR, 2)
        if style == "bun":
            fr.ellipse(2, 5, 6, 6, HAIR)
        if style == "cap":
            fr.ellipse(4, 6, 12, 6, "green2")
            fr.rect(10, 10, 8, 2, "green1")
        if style == "bald":
            fr.dots([(6, 9)], "skin3")
        if style == "towel":
            # A white towel tied round the head over the brow, its knot sticking up behind.
            fr.ellipse(4, 5, 12, 6, "gray5")
            fr.rect(4, 8, 12, 3, "gray5")
            fr.line((5, 10), (15, 10), "gray3")
            fr.poly([(4, 7), (3, 4), (6, 6)], "gray5")
        if style == "band":
            # A cloth band across the brow, knotted at the back.
            fr.rect(5, 10, 11, 2, "green2")
            fr.line((5, 11), (2, 14), "green1")
        if style == "twin":
            fr.dots([(4, 9)], "green2")
            fr.line((3, 10), (2, 18), HAIR, 2)
            fr.line((5, 10), (5, 17), HAIR_DARK, 2)
        if style == "bob":
            # Cut straight at the jaw all round, with a fringe.
            fr.rect(4, 9, 4, 9, HAIR)
            fr.rect(8, 9, 8, 2, HAIR)
            fr.rect(15, 10, 2, 6, HAIR)
        if style == "hat":
            # A round crown and a wide brim.
            fr.ellipse(4, 4, 12, 6, "green2")
            fr.rect(1, 9, 18, 2, "green1")
            fr.line((5, 8), (15, 8), "green1")
        if style == "paint":
            # War paint: a stripe across the eyes, and a streak down the cheek.
            fr.rect(8, 12, 9, 3, "green2")
            fr.line((9, 15), (9, 17), "green2")
        # Ear.
        fr.rect(6, 13, 2, 3, SKIN_DARK)
        eye_y = {"down": 14, "up": 11}.get(expression, 13)
        eyes = [(10, eye_y), (14, eye_y)]
        if expression in ("smile", "silent", "up") or mouth and expression == "silent":
            fr.dots(eyes, "gray0")
            fr.dots([(9, eye_y - 1), (11, eye_y - 1), (13, eye_y - 1)] if expression == "smile"
                    else [(9, eye_y), (13, eye_y)], "gray0")
        else:
            fr.dots(eyes + [(10, eye_y + 1), (14, eye_y + 1)], "gray0")
            if expression == "angry":
                fr.line((9, eye_y - 2), (11, eye_y - 1), "gray0")
                fr.line((13, eye_y - 1), (15, eye_y - 2), "gray0")
            elif expression in ("sad", "sad2"):
                fr.line((9, eye_y - 1), (11, eye_y - 2), "gray0")
                fr.line((13, eye_y - 2), (15, eye_y - 1), "gray0")
            if expression == "sad2":
                fr.dots([(10, eye_y + 2), (14, eye_y + 3)], "blue3")
        if style == "specs":
            # Glasses: pale lenses with the pupils behind them, a bridge and the earpiece.
            fr.rect(9, eye_y - 1, 3, 3, "gray5")
            fr.rect(13, eye_y - 1, 3, 3, "gray5")
            fr.dots([(10, eye_y), (14, eye_y)], "gray0")
            fr.dots([(12, eye_y - 1)], "gray1")
            fr.line((7, eye_y - 1), (8, eye_y - 1), "gray1")
        # Nose and mouth.
        fr.dots([(15, eye_y + 2)], SKIN_DARK)
        mouth_y = eye_y + 4
        if mouth:
            fr.rect(12, mouth_y - 1, 2, 2, "red0")
        elif expression in ("smile",):
            fr.dots([(11, mouth_y - 1), (12, mouth_y), (13, mouth_y), (14, mouth_y - 1)], "red0")
        elif expression in ("sad", "sad2", "angry"):
            fr.dots([(11, mouth_y), (12, mouth_y - 1), (13, mouth_y - 1), (14, mouth_y)], "red0")
        else:
            fr.dots([(12, mouth_y), (13, mouth_y)], "red0")
        if style in ("beard", "towel"):
            fr.poly([(7, 15), (15, 16), (14, 19), (9, 20), (7, 18)], HAIR)
            fr.dots([(12, mouth_y), (13, mouth_y)], "red0")
    return fr.lines


# The faces of the pictograph heads a to h.
PICTOGRAPH_FACES = (0, 1, 2, 3, 4, 7, 8, 9)

HEAD_STYLES = ["short", "spiky", "long", "pony", "bun", "bald", "mask", "cap", "beard", "mohawk",
               "afro", "slick", "mask2", "band", "twin", "paint", "bob", "hat", "specs", "towel"]


def head_bodies(style):
    """64 frames: expression set s, frame k (facing k, facing k - 4 with the mouth open)."""
    bodies = []
    for s, expression in enumerate(EXPRESSIONS):
        for k in range(8):
            facing = k % 4
            bodies.append(head_frame(style, expression, facing, k >= 4, facing >= 2))
    return bodies


# ---------------------------------------------------------------------------------------------
# Town people: 30x30 bodies and arms standing on the bottom centre.

T = 30
SHIRT, SHIRT_DARK = "teal2", "teal1"
PANTS, PANTS_DARK = "purple1", "purple0"
SHOES = "wood1"


def t_body_pose(kind):
    if kind == "sit":
        return dict(sh=((11, 19), (18, 19)), hip=((12, 24), (17, 24)), kn=((18, 24), (21, 24)),
                    ft=((18, 29), (21, 29)), neck=(15, 18))
    feet = {"stand": ((12, 29), (17, 29)), "step_a": ((15, 29), (15, 28)),
            "step_b": ((10, 29), (20, 29)), "step_c": ((13, 28), (17, 29))}[kind]
    return dict(sh=((10, 15), (19, 15)), hip=((12, 21), (17, 21)), kn=None, ft=feet,
                neck=(15, 14))


T_BODY_POSES = ["stand", "step_a", "step_b", "step_c", "sit"]


def t_body(fr, pose, back, skirt):
    hipL, hipR = pose["hip"]
    ftL, ftR = pose["ft"]
    kn = pose["kn"]
    for hip, ft, k, pants in ((hipR, ftR, kn and kn[1], PANTS_DARK), (hipL, ftL, kn and kn[0], PANTS)):
        if k:
            fr.line(hip, k, pants, 3)
            fr.line(k, (ft[0], ft[1] - 1), pants, 2)
        else:
            fr.line(hip, (ft[0], ft[1] - 1), pants, 3)
        fr.rect(ft[0] - 1, ft[1] - 1, 4, 2, SHOES)
    shL, shR = pose["sh"]
    top = shL[1]
    waist = hipL[1]
    fr.poly([(shL[0], top - 1), (shR[0], top - 1), (shR[0] + 1, waist), (shL[0] - 1, waist)], SHIRT)
    if skirt:
        fr.poly([(shL[0] - 1, waist - 1), (shR[0] + 1, waist - 1), (shR[0] + 3, waist + 4),
                 (shL[0] - 3, waist + 4)], PANTS)
    if not back:
        fr.line((pose["neck"][0] - 1, top), (pose["neck"][0] + 1, top + 1), SHIRT_DARK)
    fr.rect(pose["neck"][0] - 1, pose["neck"][1] - 1, 3, 2, SKIN)


# Arm poses: for each arm (near, far) elbow and hand relative to the shoulder.
T_ARMS = {
    "down": (((-1, 4), (-1, 8)), ((1, 4), (1, 8))),
    "swing_a": (((1, 4), (3, 7)), ((-1, 4), (-3, 7))),
    "swing_b": (((-2, 4), (-4, 7)), ((2, 4), (4, 7))),
    "wave_a": (((-3, -3), (-3, -7)), ((1, 4), (1, 8))),
    "wave_b": (((-3, -3), (-6, -6)), ((1, 4), (1, 8))),
    "cheer_a": (((-2, -4), (-2, -8)), ((2, -4), (2, -8))),
    "cheer_b": (((-3, -3), (-5, -7)), ((3, -3), (5, -7))),
    "clap_a": (((0, 4), (4, 4)), ((-1, 4), (-5, 4))),
    "clap_b": (((-1, 4), (2, 2)), ((0, 4), (-3, 2))),
    "raise_a": (((-1, -4), (-1, -9)), ((1, 4), (1, 8))),
    "raise_b": (((-1, -4), (0, -8)), ((1, 4), (1, 8))),
    "voice_a": (((1, 3), (4, -1)), ((-1, 3), (-3, -1))),
    "voice_b": (((1, 3), (4, -2)), ((-1, 3), (-3, -2))),
    "lap": (((2, 4), (5, 5)), ((-1, 4), (-2, 5))),
    "point": (((2, 1), (7, 0)), ((1, 4), (1, 8))),
    "spread": (((-3, 2), (-7, 2)), ((3, 2), (7, 2))),
    "cross": (((3, 1), (7, -2)), ((-3, 1), (-7, -2))),
    "slam": (((2, 4), (5, 9)), ((1, 4), (1, 8))),
    # The referee's count: the hand coming down, and held short of the mat at a kick-out.
    "count_fall": (((2, -2), (6, -3)), ((1, 4), (1, 8))),
    "count_stop": (((2, 3), (6, 5)), ((1, 4), (1, 8))),
}


def t_arms(fr, pose, arms, back, sleeve):
    shL, shR = pose["sh"]
    near, far = T_ARMS[arms]
    # In the back view the right arm is the near one.
    order = [(shR, far, SKIN_DARK, SHIRT_DARK), (shL, near, SKIN, SHIRT)]
    if back:
        order = [(shL, near, SKIN_DARK, SHIRT_DARK), (shR, far, SKIN, SHIRT)]
    for sh, (el, ha), skin, shirt in order:
        e = (sh[0] + el[0], sh[1] + el[1])
        h = (sh[0] + ha[0], sh[1] + ha[1])
        fr.line(sh, e, sleeve or shirt, 2)
        fr.line(e, h, skin, 2)


# The town frames: (body pose, arm pose) pairs, each in four facings.
T_FRAMES = []


def t_frame(body, arms):
    key = (body, arms)
    if key not in T_FRAMES:
        T_FRAMES.append(key)
    return T_FRAMES.index(key) * 4


def t_sets():
    """The town sets: name, list of (body, arms) per animation frame, and head drawn how."""
    sets = [
        ("idle", [("stand", "down"), ("stand", "down")]),
        ("walk", [("step_a", "swing_a"), ("stand", "down"), ("step_b", "swing_b"),
                  ("stand", "down")]),
        ("stand", [("stand", "down"), ("stand", "down")]),
        ("hand", [("stand", "wave_a"), ("stand", "wave_b")]),
        ("cheer", [("stand", "cheer_a"), ("stand", "cheer_b")]),
        ("voice", [("stand", "voice_a"), ("stand", "voice_b")]),
        ("applause", [("stand", "clap_a"), ("stand", "clap_b")]),
        ("arm_raise", [("stand", "raise_a"), ("stand", "raise_b")]),
        ("sit", [("sit", "lap"), ("sit", "lap")]),
        ("sit_cheer", [("sit", "cheer_a"), ("sit", "cheer_b")]),
        ("sit_voice", [("sit", "voice_a"), ("sit", "voice_b")]),
        ("sit_applause", [("sit", "clap_a"), ("sit", "clap_b")]),
        ("sit_arm_raise", [("sit", "raise_a"), ("sit", "raise_b")]),
        ("referee_walk", [("step_a", "swing_a"), ("stand", "down"), ("step_b", "swing_b"),
                          ("stand", "down")]),
        ("referee_run", [("step_b", "swing_a"), ("step_c", "swing_b"), ("step_b", "swing_b"),
                         ("step_c", "swing_a")]),
        ("referee_move_half", [("step_a", "down"), ("stand", "down")]),
        ("referee_count", [("sit", "raise_a"), ("sit", "count_fall"), ("sit", "slam"),
                           ("sit", "count_stop")]),
        ("referee_break", [("stand", "spread"), ("stand", "cross")]),
        ("referee_get_up", [("stand", "cheer_a"), ("stand", "cheer_b")]),
        ("referee_raise_arm", [("stand", "raise_a"), ("stand", "raise_b")]),
        ("referee_match_start", [("stand", "cross"), ("stand", "spread")]),
        ("referee_match_end", [("stand", "cross"), ("stand", "cross")]),
        ("referee_warn", [("stand", "point"), ("stand", "raise_b")]),
    ]
    return sets


# ---------------------------------------------------------------------------------------------
# Looks: which picture each image number of a pack shows, and with which colours.

# Wrestlers' bodies (images of the match packs): build, then ramp swaps for the trunks (blue),
# the boots and pads (red) and the skin. Numbers 3 to 5 are the mascots' and stay free here.
W_BODIES = {
    0: ("normal", "blue=blue2 red=gray4"),           # Ryu: blue trunks, white boots
    # The player's own wrestler: a new game gives him body 1, or body 2 for a woman's face.
    1: ("normal", "blue=blue2 red=gray4"),
    2: ("slim", "blue=blue2 red=gray4"),
    94: ("heavy", "blue=red2 red=gray1"),            # Takeshi: red, black boots
    95: ("slim", "blue=purple2 red=gray4"),          # Misaki: violet suit
    6: ("heavy", "blue=green1 red=yellow1 skin=wood2"),   # river brawlers: moss and ochre
    7: ("normal_shorts", "blue=teal2 red=teal1"),           # river speedsters: teal
    8: ("slim", "blue=green2 red=green1"),           # river women: green
    9: ("heavy_singlet", "blue=gray1 red=orange2"),          # iron works: black and orange
    10: ("normal_tights", "blue=gray3 red=orange2 skin=wood2"),   # iron works: steel grey
    11: ("slim", "blue=orange2 red=yellow2"),        # iron works women: spark orange
    12: ("normal_tights", "blue=blue1 red=white skin=wood2"),     # harbour: navy and white
    13: ("heavy", "blue=teal1 red=yellow2"),         # harbour: deep sea
    14: ("slim", "blue=pink2 red=white"),            # harbour women
    15: ("normal_tights", "blue=gray4 red=blue2"),          # peak: snow white
    16: ("heavy_singlet", "blue=purple1 red=gray4 skin=wood2"),   # peak: storm
    17: ("slim_tights", "blue=blue3 red=gray4"),            # peak women: ice
    18: ("normal_shorts", "blue=red1 red=yellow2"),         # free agents: crimson and gold
    19: ("heavy_singlet", "blue=yellow2 red=gray1"),         # old champion: gold
    20: ("slim_tights", "blue=pink2 red=yellow2"),          # prodigy: pink and gold
    21: ("normal", "blue=gray3 red=gray1"),          # the referee's plain figure
    22: ("heavy", "blue=gray2 red=red2"),            # the foreman: soot and red
    23: ("heavy_singlet", "blue=green2 red=gray5"),   # the river boss: his happi coat's green
    24: ("heavy", "blue=blue2 red=gray4 skin=wood2"),     # the big fisherman
    25: ("normal_tights", "blue=teal1 red=green2"),         # the sea god
    26: ("heavy", "blue=gray4 red=yellow2"),         # the king of the peak
    27: ("slim_tights", "blue=pink3 red=purple1"),          # neon alley women: stage pink
    28: ("normal_tights", "blue=purple2 red=pink2"),         # neon alley men: violet and pink
    29: ("normal", "blue=purple1 red=yellow2"),              # the king of the night
    30: ("heavy", "blue=gray1 red=yellow2 skin=wood2"),      # thunderclap heavies: black and gold
    31: ("slim", "blue=yellow2 red=orange1"),                # thunderclap women
    32: ("normal_tights", "blue=blue3 red=gray5"),           # glacier men: ice blue
    33: ("slim_tights", "blue=gray5 red=blue3"),             # glacier women: snow and ice
    34: ("heavy_singlet", "blue=gray5 red=yellow2"),         # crown heavies: white and gold
    35: ("normal_tights", "blue=gray5 red=yellow3"),         # crown men
    36: ("slim_tights", "blue=gray5 red=red2"),              # crown women
    # One body more for each rival, so that no two of a promotion share one.
    37: ("heavy_shorts", "blue=green2 red=wood1"),        # river: reed green
    38: ("normal_tights", "blue=teal1 red=gray4"),        # river: deep water
    39: ("normal", "blue=orange1 red=gray1"),             # iron: rust
    40: ("giant", "blue=gray2 red=orange2 skin=wood2"),   # iron: the anvil
    41: ("slim_shorts", "blue=gray1 red=yellow2"),        # iron: the machine
    42: ("slim_tights", "blue=teal2 red=gray4"),          # harbour woman: surf
    43: ("heavy_shorts", "blue=blue2 red=yellow2"),       # harbour: the harbourmaster
    44: ("normal_shorts", "blue=purple2 red=gray4"),      # peak: dusk
    45: ("giant", "blue=gray4 red=blue1"),                # peak: the glacier
    46: ("slim", "blue=blue2 red=gray4"),                 # peak woman: mist
    47: ("slim_shorts", "blue=teal2 red=wood2"),          # river: the fisher
    # The wrestlers who came later, each in a costume of their own.
    48: ("slim", "blue=blue3 red=green2"),                # river woman: shallows
    49: ("heavy_shorts", "blue=wood1 red=green2"),        # river: the angler
    50: ("slim_tights", "blue=gray2 red=orange2"),        # iron woman: soot
    51: ("normal_shorts", "blue=gray1 red=orange2"),      # iron: the stoker
    52: ("slim_top_shorts", "blue=blue1 red=gray5"),      # harbour woman: sailor
    53: ("heavy_singlet", "blue=red1 red=gray5"),         # harbour: the old sailor
    54: ("slim_top_shorts", "blue=purple1 red=gray4"),    # peak woman: heather
    55: ("heavy_shorts", "blue=blue1 red=gray4"),         # peak: the crag
    56: ("normal_tights", "blue=gray1 red=pink2"),        # neon: black and pink
    57: ("heavy", "blue=purple1 red=pink2"),              # neon: the bouncer
    58: ("slim", "blue=purple2 red=yellow2"),             # neon woman: violet and gold
    59: ("slim_top_shorts", "blue=pink2 red=gray5"),      # neon woman: the dancer
    60: ("normal_shorts", "blue=purple2 red=gray5"),      # neon: the night flame
    61: ("normal", "blue=yellow2 red=purple1"),           # neon: gold trunks
    62: ("heavy_shorts", "blue=gray1 red=yellow2"),       # thunderclap: the drummer
    63: ("giant", "blue=yellow1 red=gray1"),              # thunderclap: the storm giant
    64: ("slim_tights", "blue=gray1 red=yellow2"),        # thunderclap woman: black and gold
    65: ("heavy_singlet", "blue=orange1 red=gray1"),      # thunderclap: the ember
    66: ("heavy", "blue=yellow2 red=gray1"),              # thunderclap: the golden belly
    67: ("normal_tights", "blue=gray1 red=yellow2"),      # thunderclap: the sprinter
    68: ("normal_shorts", "blue=yellow2 red=gray1"),      # thunderclap: the spark
    69: ("slim", "blue=blue3 red=gray5"),                 # glacier woman: frost
    70: ("normal_shorts", "blue=teal2 red=gray5"),        # glacier: the meltwater
    71: ("slim_tights", "blue=teal1 red=gray5"),          # glacier woman: the frost mask
    72: ("heavy_singlet", "blue=blue3 red=gray5"),        # glacier: the berg
    73: ("slim_top_shorts", "blue=blue2 red=gray5"),      # glacier woman: the floe
    74: ("heavy", "blue=blue2 red=gray5"),                # glacier: the walrus
    75: ("giant", "blue=blue3 red=gray1"),                # glacier: the avalanche
    76: ("normal_tights", "blue=red2 red=yellow2"),       # crown: the crimson prince
    77: ("normal", "blue=yellow2 red=gray5"),             # crown: the golden mask
    78: ("slim", "blue=red2 red=yellow2"),                # crown woman: crimson
    79: ("heavy_shorts", "blue=gray5 red=red2"),          # crown: the guard
    80: ("giant", "blue=red1 red=yellow2"),               # crown: the giant
    81: ("slim_shorts", "blue=gray5 red=yellow2"),        # crown: the page
    82: ("heavy", "blue=gray5 red=red2"),                 # the cook: white and red
    83: ("normal_shorts", "blue=orange2 red=gray1"),      # the courier
    84: ("slim_tights", "blue=teal2 red=purple2"),        # the gamer
    85: ("slim", "blue=green2 red=gray5"),                # the gymnast
    86: ("normal_tights", "blue=gray5 red=blue1"),        # the judoka: white
    87: ("normal_shorts", "blue=red2 red=gray5"),         # the boxer: red shorts
    88: ("giant", "blue=gray1 red=gray4"),                # the guard: black
    89: ("heavy_shorts", "blue=red1 red=gray1"),          # the pirate
    90: ("slim_top_shorts", "blue=gray5 red=gray1"),      # the karateka
    91: ("normal_tights", "blue=gray1 red=purple1"),      # the ninja
    92: ("heavy", "blue=gray1 red=wood1"),                # the sumo
    93: ("slim_tights", "blue=blue1 red=gray1"),          # the clerk: navy
}
# Training wear (images of the town-wear packs): the promotion's colour + 1 (red, green, orange,
# light blue, pink, blue, black, yellow, white), 9 also the white uniform, 10 to 12 spare.
TEAM_COLOURS = ["red2", "green2", "orange2", "blue3", "pink2", "blue1", "gray1", "yellow2",
                "gray5", "gray3", "teal2", "purple2"]

# Faces: picture number, hair style, hair colour swap and skin swap.
FACES = {
    0: ("spiky", "wood=blue1", ""),          # hero
    1: ("short", "wood=gray2", ""),          # partner
    2: ("pony", "wood=wood1", ""),           # dojo girl
    3: ("beard", "wood=gray1", "skin=wood2"),   # brawler
    4: ("bald", "wood=gray3", ""),           # veteran
    5: ("cap", "wood=wood2", ""),            # kid
    6: ("bun", "wood=gray4", ""),            # grandma
    7: ("short", "wood=orange1", "skin=wood2"),   # fisher
    8: ("spiky", "wood=gray1", "skin=wood2"),     # smith
    9: ("long", "wood=yellow2", ""),         # climber
    10: ("short", "wood=gray1", ""),         # referee
    11: ("long", "wood=red1", ""),           # shopkeeper
    12: ("mask", "", ""),                    # masked
    13: ("long", "wood=gray2", ""),          # student
    14: ("cap", "wood=wood1", "skin=wood2"),      # farmer
    15: ("long", "wood=pink2", ""),          # neon alley idols: pink hair
    16: ("spiky", "wood=purple1", ""),       # neon alley showmen: violet quiff
    17: ("bun", "wood=gray1", "skin=wood2"),      # thunderclap heavies: the topknot
    18: ("pony", "wood=orange1", ""),        # thunderclap women
    19: ("short", "wood=gray4", ""),         # glacier teachers: silver hair
    20: ("long", "wood=blue3", ""),          # glacier students: ice-blue hair
    21: ("spiky", "wood=yellow2", ""),       # crown stars: gold hair
    22: ("long", "wood=purple1", ""),        # crown women: violet hair
    # The rivals' own faces, so that no two of one promotion look alike. Masks take their colours
    # from the red and yellow ramps.
    23: ("mohawk", "wood=green1", ""),       # river: the green crest
    24: ("afro", "wood=gray1", "skin=wood2"),     # river: curls
    25: ("slick", "wood=gray1", ""),         # river: combed back
    26: ("pony", "wood=teal1", ""),          # river woman
    27: ("mask", "red=blue yellow=gray", ""),     # iron: the silver-flamed blue mask
    28: ("mohawk", "wood=orange1", "skin=wood2"),  # iron: the spark crest
    29: ("slick", "wood=gray4", ""),         # iron: the silver foreman
    30: ("bun", "wood=gray1", ""),           # iron woman
    31: ("mask2", "red=teal yellow=yellow", ""),   # harbour: the sea mask
    32: ("afro", "wood=orange1", ""),        # harbour: red curls
    33: ("beard", "wood=gray4", "skin=wood2"),    # harbour: the white beard
    34: ("spiky", "wood=teal1", ""),         # harbour: sea spray
    35: ("long", "wood=gray1", "skin=wood2"),     # harbour woman
    36: ("beard", "wood=gray4", ""),         # peak: the hermit
    37: ("mohawk", "wood=gray4", ""),        # peak: the ptarmigan's crest
    38: ("mask2", "red=blue yellow=gray", ""),    # peak: the ice mask
    39: ("slick", "wood=wood1", "skin=wood2"),    # peak: combed back
    40: ("pony", "wood=gray4", ""),          # peak woman: frost white
    41: ("mask2", "red=purple yellow=yellow", ""),  # peak: the storm mask
    42: ("afro", "wood=wood2", ""),          # the drifter
    43: ("mask", "red=gray1 yellow=yellow", ""),  # iron: the black mask
    44: ("cap", "wood=gray4 green=blue", ""),     # harbour: the harbourmaster's cap
    45: ("long", "wood=purple1", ""),        # peak woman: the mist
    46: ("towel", "wood=gray4", ""),         # river: the boss, in his owner's head towel
    # The wrestlers who came later: a face each.
    47: ("twin", "wood=wood1", ""),               # river: brown twin tails
    48: ("cap", "wood=gray3 green=yellow", "skin=wood2"),  # river: the angler's cap
    49: ("band", "wood=orange1 green=gray", ""),  # iron woman: the steel band
    50: ("beard", "wood=orange1", ""),            # iron: the red beard
    51: ("twin", "wood=blue3", ""),               # harbour woman: sea-blue tails
    52: ("band", "wood=gray4 green=red", "skin=wood2"),  # harbour: the old sailor's bandana
    53: ("bun", "wood=blue1", ""),                # peak woman: the night-blue bun
    54: ("paint", "wood=wood1 green=blue", ""),   # peak: the painted climber
    55: ("mask2", "red=pink yellow=purple", ""),  # neon: the pink luchador
    56: ("afro", "wood=pink2", ""),               # neon: the pink afro
    57: ("twin", "wood=purple2", ""),             # neon woman: violet tails
    58: ("pony", "wood=pink2", ""),               # neon woman: the pink tail
    59: ("mask", "red=purple yellow=pink", ""),   # neon: the violet flame mask
    60: ("slick", "wood=purple1", ""),            # neon: the slick showman
    61: ("mohawk", "wood=pink2", ""),             # neon: the king's pink crest
    62: ("paint", "wood=gray1 green=yellow", "skin=wood2"),  # thunderclap: the gold war paint
    63: ("mohawk", "wood=yellow2", "skin=wood2"),  # thunderclap: the lightning crest
    64: ("twin", "wood=yellow2", ""),             # thunderclap woman: gold tails
    65: ("bun", "wood=gray3", ""),                # thunderclap: the grey topknot
    66: ("bald", "wood=gray3", "skin=wood2"),     # thunderclap: the shaven elder
    67: ("band", "wood=gray1 green=yellow", "skin=wood2"),  # thunderclap: the gold headband
    68: ("spiky", "wood=orange1", ""),            # thunderclap: the spark
    69: ("pony", "wood=blue3", ""),               # glacier woman: the ice-blue tail
    70: ("cap", "wood=gray4 green=teal", ""),     # glacier: the teal cap
    71: ("mask", "red=teal yellow=gray", ""),     # glacier woman: the frost mask
    72: ("spiky", "wood=gray4", ""),              # glacier: the frosted spikes
    73: ("twin", "wood=gray4", ""),               # glacier woman: snow-white tails
    74: ("beard", "wood=gray2", "skin=wood2"),    # glacier: the grey beard
    75: ("mask2", "red=teal yellow=gray", ""),    # glacier: the ice luchador
    76: ("slick", "wood=yellow2", ""),            # crown: the golden comb-back
    77: ("mask2", "red=yellow yellow=red", ""),   # crown: the golden luchador
    78: ("beard", "wood=yellow2", ""),            # crown: the golden beard
    79: ("pony", "wood=yellow2", ""),             # crown woman: the golden tail
    80: ("afro", "wood=yellow2", "skin=wood2"),   # crown: the golden afro
    81: ("mohawk", "wood=yellow2", ""),           # crown: the golden crest
    82: ("short", "wood=red1", "skin=wood2"),     # crown: the red-haired page
    83: ("cap", "wood=gray4 green=gray", ""),     # the cook's white cap
    84: ("mask", "red=orange yellow=yellow", ""),  # the courier's orange mask
    85: ("band", "wood=purple1 green=teal", ""),  # the gamer's headset band
    86: ("pony", "wood=red1", ""),                # the gymnast's red tail
    87: ("short", "wood=gray1", "skin=wood2"),    # the judoka
    88: ("short", "wood=wood1", ""),              # the boxer
    89: ("slick", "wood=gray2", "skin=wood2"),    # the guard
    90: ("beard", "wood=red1", ""),               # the pirate's red beard
    91: ("band", "wood=gray1 green=red", ""),     # the karateka's red band
    92: ("mask2", "red=gray1 yellow=purple", ""),  # the ninja's black hood
    93: ("bun", "wood=wood1", ""),                # the sumo topknot
    94: ("short", "wood=wood1", ""),              # the clerk
    # The visitors of the town: a face each, from picture 200 on, apart from the wrestlers'
    # faces and the masks of the item table.
    200: ("specs", "wood=gray4", ""),              # the shogi fan's glasses
    201: ("hat", "wood=gray1 green=teal", "skin=wood2"),  # the angler's hat
    202: ("bob", "wood=wood2", ""),                # the baker's bob
    203: ("bun", "wood=gray1", "skin=wood2"),      # the nurse
    204: ("cap", "wood=gray1 green=orange", "skin=wood2"),  # the mechanic's orange cap
    205: ("specs", "wood=gray1", ""),             # the office worker's glasses
    206: ("twin", "wood=wood1 green=pink", ""),   # Mimi's tails
    207: ("short", "wood=gray2", "skin=wood2"),   # the old boxer
    208: ("band", "wood=gray1 green=red", ""),    # the superfan's headband
    209: ("specs", "wood=red1", ""),              # the reporter's glasses
    210: ("beard", "wood=gray4", ""),             # the priest's white beard
    211: ("hat", "wood=yellow2 green=yellow", ""),  # the traveller's sun hat
    212: ("pony", "wood=gray1", ""),              # the judo girl
    213: ("slick", "wood=gray3", ""),             # the mayor's combed-back grey
    214: ("cap", "wood=wood1 green=red", ""),     # the courier's red cap
}

# Town clothes (images of the town body and hand packs): shirt swap, trousers swap, skirt.
TOWN_BODIES = {
    0: ("teal=teal2 purple=purple1", False),
    1: ("teal=orange2 purple=blue1", False),      # kid
    2: ("teal=purple2 purple=purple1", True),      # granny
    3: ("teal=pink2 purple=blue1", True),          # shopkeeper
    4: ("teal=green2 purple=wood1", False),       # farmer
    5: ("teal=blue3 purple=gray1", True),         # student
    6: ("teal=red2 purple=gray2", False),
    7: ("teal=yellow2 purple=blue1", False),
    # The visitors of the town, each dressed for his trade.
    8: ("teal=wood2 purple=wood1", False),          # the shogi fan: a brown cardigan
    9: ("teal=green1 purple=wood1", False),         # the angler: an olive vest
    10: ("teal=gray5 purple=wood1", True),          # the baker: a white apron
    11: ("teal=pink3 purple=gray4", True),          # the nurse: pink
    12: ("teal=blue1 purple=blue1", False),         # the mechanic: navy overalls
    13: ("teal=gray4 purple=gray1", False),         # the office worker: shirt and black trousers
    14: ("teal=pink2 purple=red1", True),           # Mimi: a pink dress
    15: ("teal=red2 purple=gray1", False),          # the old boxer: a red track top
    16: ("teal=yellow2 purple=blue1", False),       # the superfan: a yellow fan shirt
    17: ("teal=purple1 purple=gray1", True),        # the reporter: a violet suit
    18: ("teal=gray5 purple=purple1", False),       # the priest: white and violet
    19: ("teal=orange2 purple=blue3", False),       # the traveller: orange and sky blue
    20: ("teal=gray5 purple=blue1", False),         # the judo girl: a white top
    21: ("teal=blue1 purple=gray1", False),         # the mayor: a dark suit
    22: ("teal=yellow1 purple=wood1", False),       # the courier: an ochre uniform
}


def main():
    os.makedirs(ART, exist_ok=True)
    write_wrestlers()
    write_heads()
    write_town()
    write_tables()


def write(path, text):
    # A pack's header may carry options set by hand (such as the atlas it shares); keep them.
    if path.endswith(".slots") and os.path.exists(path):
        with open(path) as old:
            kept = next((line for line in old if line.startswith("pack ")), None)
        if kept:
            name = kept.split()[1]
            text = re.sub(rf"^pack {name}\n", kept, text, count=1, flags=re.M)
    with open(path, "w") as out:
        out.write(text)


HEADER = "# Generated by tools/art/people.py from its poses; change them there.\n\n"


def write_wrestlers():
    frames = w_frames()
    n = len(frames)
    text = [HEADER]
    for build in BUILDS:
        for part in ("upper", "front", "back", "lower"):
            text.append(picture(f"w_{part}_{build.name}", (W, W), n, (20, 40),
                                w_part_frames(part, build), columns=16))
            text.append("\n")
    # One picture per image: a build in its colours.
    for body, (build, swaps) in sorted(W_BODIES.items()):
        for part in ("upper", "front", "back", "lower"):
            text.append(f"picture w_{part}_{body} {W}x{W} frames {n} origin 20,40 columns 16\n"
                        f"  draw w_{part}_{build}:f 0 0 {swaps}\n\n")
    for image in range(1, 13):
        colour = TEAM_COLOURS[image - 1]
        swaps = f"blue={colour} red={'gray1' if colour in ('gray4', 'gray5') else 'gray4'}"
        for part in ("upper", "front", "back", "lower"):
            text.append(f"picture wear_{part}_{image} {W}x{W} frames {n} origin 20,40 columns 16\n"
                        f"  draw w_{part}_slim_top:f 0 0 {swaps}\n\n")
    # Training wear: a shirt over the normal build.
    wear = Build("slim_top", top=True, emblem=True)
    for part in ("upper", "front", "back", "lower"):
        text.append(picture(f"w_{part}_slim_top", (W, W), n, (20, 40), w_part_frames(part, wear),
                            columns=16))
        text.append("\n")
    text.append(costume_pictures())
    write(os.path.join(ART, "wrestlers.art"), "".join(text))
    write_costume_slots()

    names = {"upper": ("charaW2_upper", "RESCHARAW2UPPER", "Upper bodies of the match figure"),
             "front": ("charaW2_frontHand", "RESCHARAW2FRONTHAND", "Front arms of the match figure"),
             "back": ("charaW2_behindHand", "RESCHARAW2BEHINDHAND", "Back arms of the match figure"),
             "lower": ("charaW2_lower", "RESCHARAW2LOWER", "Legs of the match figure")}
    for part, (pack, prefix, note) in names.items():
        rows = [f"# {note}, one image for each body of the wrestlers' table; made by\n"
                f"# tools/art/people.py. Sprite set 0 holds every frame.\n", f"pack {prefix}\n\n",
                "index | name | size | origin | frames | source | options | note\n"]
        for body in sorted(W_BODIES):
            option = "" if body == 0 else "image-only"
            rows.append(f"{body} | body_{body} | 40x40 | 20,40 | {n} | people/w_{part}_{body} | {option}\n")
        write(os.path.join(PACKS, pack + ".slots"), "".join(rows))
    names3 = {"upper": ("charaW3_upper", "RESCHARAW3UPPER"),
              "front": ("charaW3_frontHand", "RESCHARAW3FRONTHAND"),
              "back": ("charaW3_behindHand", "RESCHARAW3BEHINDHAND"),
              "lower": ("charaW3_lower", "RESCHARAW3LOWER")}
    for part, (pack, prefix) in names3.items():
        rows = ["# Training wear of the town figure, by the promotion's colour + 1, 9 white and 10\n"
                "# to 12 the mascots; made by tools/art/people.py. Sprite set 0 holds every frame.\n",
                f"pack {prefix}\n\n", "index | name | size | origin | frames | source | options | note\n"]
        for image in range(1, 13):
            rows.append(f"{image} | wear_{image} | 40x40 | 20,40 | {n} | people/wear_{part}_{image} | image-only |\n")
        rows.append("0 | frames | | 20,40 | | | image-of=wear_1 |\n")
        write(os.path.join(PACKS, pack + ".slots"), "".join(rows))


# Costumes worn over the figure in the sets that allow them (stance and walk): image n behind the
# upper body, image n + 100 over everything. Sprite set = facing, + 4 for a set other than the
# first; frame = the body code's last digit, which the sheet order keeps apart within each set.
COSTUMES = {0: ("gold robe", "yellow2", "red1")}
COSTUME_SETS = ["stance", "walk"]


def costume_frames():
    """(sprite set, frame) -> pose and facing, for the sets that show a costume."""
    out = {}
    frames = w_frames()
    for group, name in enumerate(COSTUME_SETS):
        for sheet, (set_name, _poses, _index, pose, facing) in enumerate(frames):
            if set_name != name:
                continue
            key = (facing + 4 * min(group, 1), sheet % 10)
            assert key not in out, key
            out[key] = (pose, facing)
    return out


def costume_bodies(over, colour, lining):
    bodies = []
    table = costume_frames()
    for s in range(8):
        for k in range(10):
            fr = Frame(W, False)
            if (s, k) in table:
                pose, facing = table[(s, k)]
                fr.mirrored = facing >= 2
                back = facing in (0, 3)
                shL, shR = pose["sh"]
                top = min(shL[1], shR[1]) - 1
                robe = [(shL[0] - 2, top), (shR[0] + 2, top), (shR[0] + 6, 36), (shL[0] - 6, 36)]
                if back and over:
                    # Seen from behind the robe covers the back, with a stripe down it.
                    fr.poly(robe, colour)
                    mid = (shL[0] + shR[0]) // 2
                    fr.line((mid, top + 2), (mid, 35), lining, 2)
                elif not back and not over:
                    # Open at the front: the two halves hang beside the body, lined inside.
                    fr.poly([(shL[0] - 2, top), (shL[0] + 1, top), (shL[0] - 1, 36),
                             (shL[0] - 6, 36)], lining)
                    fr.poly([(shR[0] - 1, top), (shR[0] + 2, top), (shR[0] + 6, 36),
                             (shR[0] + 1, 36)], lining)
                    fr.poly([(shL[0] - 2, top), (shL[0] + 1, top), (shL[0] - 2, 36),
                             (shL[0] - 6, 36)], colour)
                    fr.poly([(shR[0] - 1, top), (shR[0] + 2, top), (shR[0] + 6, 36),
                             (shR[0] + 2, 36)], colour)
                elif not back and over:
                    # The collar stands up round the neck.
                    fr.line((shL[0] - 1, top - 1), (shL[0] + 2, top + 2), colour, 2)
                    fr.line((shR[0] + 1, top - 1), (shR[0] - 2, top + 2), colour, 2)
            bodies.append(fr.lines)
    return bodies


def costume_pictures():
    text = []
    for n, (_name, colour, lining) in sorted(COSTUMES.items()):
        for over in (False, True):
            image = n + 100 * over
            text.append(picture(f"costume_{image}", (W, W), 80, (20, 40),
                                costume_bodies(over, colour, lining), columns=10))
            text.append("\n")
    return "".join(text)


def write_costume_slots():
    rows = ["# Costumes over the match figure: image n behind the upper body, n + 100 over all of\n"
            "# it; sprite set = facing, + 4 outside the first set; made by tools/art/people.py.\n",
            "pack RESCHARAW2COSTUME\n\n",
            "index | name | size | origin | frames | source | options | note\n"]
    first = None
    for n, (name, _colour, _lining) in sorted(COSTUMES.items()):
        for over in (False, True):
            image = n + 100 * over
            first = first or f"costume_{image}"
            rows.append(f"{image} | costume_{image} | 40x40 | 20,40 | 80 | people/costume_{image} | "
                        f"image-only | the {name}{', over the figure' if over else ''}\n")
    for s in range(8):
        picks = ",".join(str(10 * s + k) for k in range(10))
        rows.append(f"{s} | facing_{s} | | 20,40 | | | image-of={first} pick={picks} |\n")
    write(os.path.join(PACKS, "charaW2_costume.slots"), "".join(rows))


def write_heads():
    text = [HEADER]
    for style in HEAD_STYLES:
        text.append(picture(f"head_{style}", (20, 20), 64, (10, 20), head_bodies(style),
                            columns=16))
        text.append("\n")
    # Wrestlers' heads: the same in a 30x30 square, and two sets more for lying on the mat.
    for style in HEAD_STYLES:
        bodies = []
        for k in range(64):
            bodies.append([f"draw head_{style}:{k} 5 10"])
        for kind in ("supine", "prone"):
            for k in range(8):
                facing = k % 4
                if kind == "supine":
                    source = 2 if facing >= 2 else 1
                else:
                    source = 3 if facing >= 2 else 0
                turn = 1 if facing >= 2 else 3
                bodies.append([f"draw head_{style}:{source} 5 10 turn {turn}"])
        text.append(picture(f"whead_{style}", (30, 30), 80, (15, 30), bodies, finish=(),
                            columns=16))
        text.append("\n")
    for face, (style, hair, skin) in sorted(FACES.items()):
        text.append(f"picture head_{face} 20x20 frames 64 origin 10,20 columns 16\n"
                    f"  draw head_{style}:f 0 0 {hair} {skin}\n\n")
        text.append(f"picture whead_{face} 30x30 frames 80 origin 15,30 columns 16\n"
                    f"  draw whead_{style}:f 0 0 {hair} {skin}\n\n")
    write(os.path.join(ART, "heads.art"), "".join(text))

    # The wrestlers' head pack keeps its pictograph heads.
    path = os.path.join(PACKS, "chara_head_wrestling.slots")
    # Pictograph heads of the texts: frame 1 the face, frame 4 the second look (a smile).
    pictographs = list(zip("abcdefgh", (132, 140, 144, 216, 319, 357, 370, 403), PICTOGRAPH_FACES))
    keep = []
    for letter, index, face in pictographs:
        keep.append(f"{index} | pictograph_head_{letter} | 16x16 | 0,0 | 5 | people/pictograph_{letter} | |\n")
        text.append(f"picture pictograph_{letter} 16x16 frames 5\n"
                    f"  draw head_{face}:{{1,1,1,1,9}} -2 -4\n\n")
    write(os.path.join(ART, "heads.art"), "".join(text))
    rows = ["# The wrestlers' heads and masks, one image for each face picture, and the pictograph\n"
            "# heads of the texts. Sets 0 to 7 are the expressions, 8 and 9 the head lying on the\n"
            "# back and face down; frames 0 to 3 by facing, 4 to 7 with the mouth open. Made by\n"
            "# tools/art/people.py.\n", "pack RESCHARAWHEAD\n\n",
            "index | name | size | origin | frames | source | options | note\n"]
    for face in sorted(FACES):
        rows.append(f"{face} | face_{face} | 30x30 | 15,30 | 80 | people/whead_{face} | image-only |\n")
    names = EXPRESSIONS + ["lying_back", "lying_face_down"]
    for s, name in enumerate(names):
        picks = ",".join(str(8 * s + k) for k in range(8))
        rows.append(f"{s} | {name} | | 15,30 | | | image-of=face_0 pick={picks} |\n")
    # A mask item's icon: the plain look, placed so that the head fills a 16x16 box from the
    # drawing point.
    rows.append("10 | icon | | 7,14 | | | image-of=face_0 pick=0,1,2,3,4,5,6,7 |\n")
    rows.extend(keep)
    write(path, "".join(rows))

    for pack, prefix, note, faces in (
            ("chara_head", "RESCHARAHEAD", "The town people's heads", sorted(FACES)),
            ("referee_head", "RESREFEREEHEAD", "The referee's head", [10])):
        rows = [f"# {note}, one image for each face picture. Sets 0 to 7 are the\n"
                "# expressions; frames 0 to 3 by facing, 4 to 7 with the mouth open. Made by\n"
                "# tools/art/people.py.\n", f"pack {prefix}\n\n",
                "index | name | size | origin | frames | source | options | note\n"]
        for face in faces:
            rows.append(f"{face} | face_{face} | 20x20 | 10,20 | 64 | people/head_{face} | image-only |\n")
        for s, name in enumerate(EXPRESSIONS):
            picks = ",".join(str(8 * s + k) for k in range(8))
            rows.append(f"{s} | {name} | | 10,20 | | | image-of=face_{faces[0]} pick={picks} |\n")
        write(os.path.join(PACKS, pack + ".slots"), "".join(rows))


def write_town():
    sets = t_sets()
    for _name, frames in sets:
        for body, arms in frames:
            t_frame(body, arms)
    n = len(T_FRAMES) * 4
    body_bodies, arm_bodies, ref_bodies, ref_arm_bodies = [], [], [], []
    skirt_bodies = []
    for body, arms in T_FRAMES:
        for facing in range(FACINGS):
            mirrored = facing >= 2
            back = facing in (0, 3)
            pose = t_body_pose(body)
            fr = Frame(T, mirrored)
            t_body(fr, pose, back, False)
            body_bodies.append(fr.lines)
            fr = Frame(T, mirrored)
            t_body(fr, pose, back, True)
            skirt_bodies.append(fr.lines)
            fr = Frame(T, mirrored)
            t_arms(fr, pose, arms, back, None)
            arm_bodies.append(fr.lines)
            # The referee: a striped shirt, black trousers and a bow tie.
            fr = Frame(T, mirrored)
            t_body(fr, pose, back, False)
            shL, shR = pose["sh"]
            fr.raw("inside")
            for x in range(shL[0] - 1, shR[0] + 2, 2):
                fr.raw(f"  line {fr.X(x)} {shL[1] - 1} {fr.X(x)} {pose['hip'][0][1] - 1} gray1")
            if not back:
                fr.dots([(pose["neck"][0] - 1, shL[1]), (pose["neck"][0] + 1, shL[1])], "gray0")
            ref_bodies.append(fr.lines)
            fr = Frame(T, mirrored)
            t_arms(fr, pose, arms, back, "gray4")
            ref_arm_bodies.append(fr.lines)
    text = [HEADER]
    text.append(picture("town_body", (T, T), n, (15, 30), body_bodies, columns=16))
    text.append("\n")
    text.append(picture("town_body_skirt", (T, T), n, (15, 30), skirt_bodies, columns=16))
    text.append("\n")
    text.append(picture("town_arms", (T, T), n, (15, 30), arm_bodies, columns=16))
    text.append("\n")
    ref_body = [[line.replace(SHIRT_DARK, "gray5").replace(SHIRT, "gray5").replace(PANTS_DARK, "gray0").replace(PANTS, "gray1") for line in b] for b in ref_bodies]
    text.append(picture("referee_body", (T, T), n, (15, 30), ref_body, columns=16))
    text.append("\n")
    ref_arms = [[line.replace(SHIRT_DARK, "gray4").replace(SHIRT, "gray5") for line in b] for b in ref_arm_bodies]
    text.append(picture("referee_arms", (T, T), n, (15, 30), ref_arms, columns=16))
    text.append("\n")
    for body, (swaps, skirt) in sorted(TOWN_BODIES.items()):
        source = "town_body_skirt" if skirt else "town_body"
        text.append(f"picture town_body_{body} {T}x{T} frames {n} origin 15,30 columns 16\n"
                    f"  draw {source}:f 0 0 {swaps}\n\n")
        text.append(f"picture town_arms_{body} {T}x{T} frames {n} origin 15,30 columns 16\n"
                    f"  draw town_arms:f 0 0 {swaps}\n\n")
    write(os.path.join(ART, "town.art"), "".join(text))
    sets_in_pack = (n + 19) // 20
    for pack, prefix, note, pictures in (
            ("chara_body", "RESCHARABODY", "The town people's bodies, one image for each body of the people's table",
             [(b, f"town_body_{b}") for b in sorted(TOWN_BODIES)]),
            ("chara_hand", "RESCHARAHAND", "The town people's arms, one image for each body of the people's table",
             [(b, f"town_arms_{b}") for b in sorted(TOWN_BODIES)]),
            ("referee_body", "RESREFEREEBODY", "The referee's body", [(21, "referee_body")]),
            ("referee_frontHand", "RESREFEREEFRONTHAND", "The referee's arms", [(21, "referee_arms")])):
        rows = [f"# {note}. Sprite set s holds frames 20 s to\n"
                "# 20 s + 19; made by tools/art/people.py.\n", f"pack {prefix}\n\n",
                "index | name | size | origin | frames | source | options | note\n"]
        for image, source in pictures:
            rows.append(f"{image} | look_{image} | 30x30 | 15,30 | {n} | people/{source} | image-only |\n")
        first = f"look_{pictures[0][0]}"
        for s in range(sets_in_pack):
            picks = ",".join(str(k) for k in range(20 * s, min(20 * s + 20, n)))
            rows.append(f"{s} | frames_{s} | | 15,30 | | | image-of={first} pick={picks} |\n")
        write(os.path.join(PACKS, pack + ".slots"), "".join(rows))
    global TOWN_SETS
    TOWN_SETS = sets


# ---------------------------------------------------------------------------------------------
# The part rows.


def town_code(frame):
    """The written body or hand code of sheet frame F: set F / 20, frame f + 2 (c mod 10)."""
    s, rest = divmod(frame, 20)
    return f"{10 * s + rest // 2 + 1} {rest % 2} 0"


def wrestling_code(frame):
    """The written code of sheet frame F: set 0, frame 10 f + (c mod 10)."""
    return f"{frame % 10 + 1} {frame // 10} 0"


def write_tables():
    out = [HEADER.replace("\n\n", "\n"),
           "# The part rows of the town and wrestling sets: for each frame the sprite code, the\n"
           "# frame value and the offset of every part. Sets name their rows in sprites.table.\n\n"]
    out.append("rows sprite_parts\n")
    out.append("key | name.ja | name.en | set | direct | body | hand | head | body_at | hand_at | head_at | order\n")
    for name, frames in TOWN_SETS:
        for facing in range(FACINGS):
            body, head, at, place = [], [], [], []
            for b, arms in frames:
                # A walker rises a pixel as the free foot passes the other.
                walking = name in ("walk", "referee_walk", "referee_run")
                bob = -1 if walking and b in ("stand", "step_c") else 0
                place.append(f"0 {bob - 10}")
                sheet = t_frame(b, arms) + facing
                body.append(town_code(sheet))
                pose = t_body_pose(b)
                neck = pose["neck"]
                x0 = neck[0] + 0.5 - 15
                if facing >= 2:
                    x0 = -x0
                head.append(f"0 {facing} 0")
                at.append(f"{int(round(x0))} {neck[1] - 40 + bob}")
            key = f"{name}_{facing}"
            rows = "; ".join(body)
            place = "; ".join(place)
            out.append(f"{key} | {key} | {key} | {name} | {facing} | {rows} | {rows} | "
                       f"{'; '.join(head)} | {place} | {place} | {'; '.join(at)} | 0 1 2\n")
    out.append("\nrows wrestling_parts\n")
    out.append("key | name.ja | name.en | set | direct | body | front | back | lower | head | "
               "body_at | front_at | back_at | lower_at | head_at | order\n")
    frames = w_frames()
    for name, poses, source in [(n, p, n) for n, p in W_SETS + W_EXTRA_SETS] + [
            (alias, dict(W_SETS + W_EXTRA_SETS)[source], source) for alias, source in TOWN_W_SETS]:
        for facing in range(FACINGS):
            codes, heads, at, place = [], [], [], []
            for index, pose in enumerate(poses):
                bob = -1 if source == "walk" and index in (1, 3) else 0
                place.append(f"0 {bob - 10}")
                sheet = frames.index((source, poses, index, pose, facing))
                codes.append(wrestling_code(sheet))
                neck = pose["neck"]
                if pose["lying"] == "plank":
                    # The head upright, looking ahead along the mat: the facing that turns to
                    # the head's side, front for front and back for back.
                    heads.append(f"0 {3 - facing} 0")
                    x0 = neck[0] + 0.5 - 20
                    if facing >= 2:
                        x0 = -x0
                    at.append(f"{int(round(x0))} {neck[1] - 50 + 2}")
                elif pose["lying"]:
                    kind = 8 if pose["lying"] == "supine" else 9
                    heads.append(f"{kind} {facing} 0")
                    # The turned head's chin sits at (24, 20) of its square, or (5, 20) mirrored.
                    x0 = neck[0] + 2 - 29
                    if facing >= 2:
                        x0 = -x0
                    at.append(f"{x0} {neck[1] - 40}")
                else:
                    heads.append(f"0 {facing} 0")
                    x0 = neck[0] + 0.5 - 20
                    if facing >= 2:
                        x0 = -x0
                    # The chin sits HEAD_SINK pixels below the neck, between the shoulders.
                    at.append(f"{int(round(x0))} {neck[1] - 50 + HEAD_SINK + bob}")
            key = f"w_{name}_{facing}"
            rows = "; ".join(codes)
            place = "; ".join(place)
            out.append(f"{key} | {key} | {key} | {name} | {facing} | {rows} | {rows} | {rows} | "
                       f"{rows} | {'; '.join(heads)} | {place} | {place} | {place} | {place} | "
                       f"{'; '.join(at)} | 2 3 0 4 1 5\n")
    write(os.path.join(TABLES, "parts.table"), "".join(out))


# The masks and costumes of the item table, which draws a worn mask from the heads' picture it
# names and a worn costume from its costume picture. They sit apart from the wrestlers' own
# faces, from picture 100 on.
FACES.update({
    100: ("mask", "red=blue yellow=yellow", ""),     # the star mask: gold on the night sky
    101: ("mask", "red=orange yellow=gray1", ""),    # the tiger mask: dark stripes on orange
    102: ("mask", "red=sand yellow=gray1", ""),      # the skull mask: bone with dark sockets
    103: ("mask", "red=teal yellow=blue", ""),       # the wave mask
    104: ("mask", "red=yellow yellow=blue", ""),     # the lightning mask
    105: ("mask", "red=green yellow=yellow", ""),    # the forest mask
    106: ("mask", "red=purple yellow=gray", ""),     # the midnight mask
    107: ("mask", "red=pink yellow=sand", ""),       # the blossom mask
    108: ("mask", "red=gray yellow=yellow", ""),     # the king's mask: steel with gold flames
})
COSTUMES.update({
    1: ("silver gown", "gray4", "blue1"),
    2: ("crimson gown", "red2", "yellow2"),
    3: ("big catch coat", "teal2", "sand3"),
    4: ("midnight cape", "purple1", "yellow2"),
    5: ("blossom haori", "pink2", "sand3"),
    6: ("mountain cloak", "green1", "wood2"),
})


if __name__ == "__main__":
    main()
