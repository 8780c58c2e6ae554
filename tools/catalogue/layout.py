"""Where the sprite layers and lights of a piece sit when the tables do not say.

The values follow the footprint: a bigger floor piece has its picture drawn higher above its
footprint's anchor, a bigger wall piece hangs lower from its anchor. A small, stable wobble
taken from the key keeps neighbouring variants from looking machine-placed while staying the
same on every run.
"""

import hashlib

# How far above the footprint a floor piece's picture is centred, by sub-type (world units).
FLOOR_LIFT = {
    "toilet": 0.30, "玩具": 0.25, "玩偶": 0.20, "小物件": 0.15, "洗漱": 0.20, "衣鞋": 0.05,
    "食物": 0.10, "植物": 0.50, "桌子": 0.20, "沙发": 0.40, "椅子": 0.35, "床": 0.60,
    "柜子": 0.70, "大柜子": 1.00, "屏风": 0.60, "地面灯具": 0.40,
}

# How far a wall piece's picture is raised from the plain "hang by the footprint" position.
WALL_LIFT = {"窗户": 0.0, "壁灯": 0.25, "壁挂装饰": 0.10}

# Wallpapers and floorboards fill their picture slot from this offset.
SURFACE_OFFSET = (0, 0.25, 0)


def wobble(key: str, salt: str, amplitude: float) -> float:
    """A value in [-amplitude, amplitude] fixed by the key."""
    digest = hashlib.sha256((salt + "/" + key).encode("utf-8")).digest()
    unit = int.from_bytes(digest[:4], "big") / 0xFFFFFFFF
    return (unit * 2 - 1) * amplitude


def main_offset(type0: str, type1: str, key: str, w: int, h: int):
    if type0 in ("wallpaper", "floorboard"):
        return SURFACE_OFFSET
    if type0 == "furnitureOnWall":
        return (wobble(key, "ox", 0.06), -0.09 * (w + h) + WALL_LIFT[type1] + wobble(key, "oy", 0.03), 0)
    if type0 == "地毯":
        return (-(w - h) * 0.1 + wobble(key, "ox", 0.04), 0.12 * (w + h) - 0.28 + wobble(key, "oy", 0.04), 0)
    return (-(w - h) * 0.09 + wobble(key, "ox", 0.04), 0.12 * (w + h) + FLOOR_LIFT[type1] + wobble(key, "oy", 0.05), 0)


def litter_box_lower_offset(key: str, w: int, h: int, upper):
    """The lower half of a litter box sits under its upper half."""
    return (upper[0] + wobble(key, "o1x", 0.02), 0.3 + 0.05 * (w + h - 4) + wobble(key, "o1y", 0.03), 0)


def window_mask_offset(key: str):
    return (wobble(key, "o2x", 0.03), 0.12 + wobble(key, "o2y", 0.03), 0)


def light_offset(type1: str, key: str, w: int, h: int, table):
    if type1 == "壁灯":
        side = 1 if wobble(key, "ls", 1.0) >= 0 else -1
        return (side * (0.2 + abs(wobble(key, "lx", 0.05))), wobble(key, "ly", 0.05), 0)
    if table is None:
        # Standing lamps and fireplaces: the light sits high up in the lamp head or the fire.
        return (wobble(key, "lx", 0.06), 0.5 + 0.1 * (w + h) + wobble(key, "ly", 0.05), 0)
    # Small lamps that may stand on a table, and the low lamp posts with a surface on top.
    return (wobble(key, "lx", 0.06), 0.15 + 0.04 * (w + h) + wobble(key, "ly", 0.04), 0)
