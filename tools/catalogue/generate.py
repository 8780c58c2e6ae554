#!/usr/bin/env python3
"""Writes data/furniture_catalogue.json from the authored tables in tables/.

    python3 tools/catalogue/generate.py            # rewrite the catalogue file
    python3 tools/catalogue/generate.py --check    # fail if the file is not what the tables give

The output is deterministic: the same tables always give the same bytes. The game reads only
the JSON; this script and its tables are how the content is kept and reviewed.
"""

import argparse
import json
import pathlib
import sys
from collections import Counter

# Keep the source tree free of __pycache__ folders.
sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import layout  # noqa: E402
from tables import carpets, floor_large, floor_small, surfaces, wall_pieces  # noqa: E402
from tables.common import colour_in_key  # noqa: E402

REPO = pathlib.Path(__file__).resolve().parents[2]
DEFAULT_OUT = REPO / "data" / "furniture_catalogue.json"

# Catalogue order: the runs of sub-types as the catalogue lists them, with the number of entries
# each run must have. Every list built from the catalogue (the shop's pools, the panel's tabs)
# follows this order, so it is part of the content.
RUNS = [
    ("wallpaper", "壁纸", surfaces.WALLPAPER, 70),
    ("floorboard", "地板", surfaces.FLOORBOARD, 36),
    ("furnitureOnWall", "窗户", wall_pieces.WINDOWS, 39),
    ("地毯", "地毯", carpets.CARPETS, 86),
    ("furnitureOnFloor", "toilet", floor_small.TOILETS, 21),
    ("furnitureOnFloor", "玩具", floor_small.TOYS, 28),
    ("furnitureOnFloor", "玩偶", floor_small.DOLLS, 17),
    ("furnitureOnFloor", "小物件", floor_small.SMALL_THINGS_FIRST, 1),
    ("furnitureOnFloor", "洗漱", floor_small.WASHING, 11),
    ("furnitureOnFloor", "衣鞋", floor_small.CLOTHES, 10),
    ("furnitureOnFloor", "小物件", floor_small.SMALL_THINGS_REST, 58),
    ("furnitureOnFloor", "食物", floor_small.FOOD, 57),
    ("furnitureOnFloor", "植物", floor_small.PLANTS, 48),
    ("furnitureOnFloor", "桌子", floor_large.TABLES, 47),
    ("furnitureOnFloor", "沙发", floor_large.SOFAS, 12),
    ("furnitureOnFloor", "椅子", floor_large.CHAIRS, 42),
    ("furnitureOnFloor", "床", floor_large.BEDS, 16),
    ("furnitureOnFloor", "柜子", floor_large.CABINETS, 62),
    ("furnitureOnFloor", "大柜子", floor_large.BIG_CABINETS, 43),
    ("furnitureOnFloor", "屏风", floor_large.SCREENS, 28),
    ("furnitureOnWall", "壁灯", wall_pieces.WALL_LAMPS, 31),
    ("furnitureOnFloor", "地面灯具", floor_large.FLOOR_LAMPS, 53),
    ("furnitureOnWall", "壁挂装饰", wall_pieces.WALL_DECOR, 94),
]

# Display names used by more than one entry (colour and size variants share their name).
SHARED_NAMES = 132


class TableError(Exception):
    pass


def number(v):
    """Rounds to what the catalogue keeps (3 decimals), writes whole numbers without a point."""
    v = round(float(v), 3)
    if v == 0:
        return 0
    return int(v) if v == int(v) else v


def vec(v):
    return [number(c) for c in v]


def per_key(group, attr, i, default):
    values = getattr(group, attr)
    if values is None:
        return default
    if len(values) != len(group.keys):
        raise TableError(f"{group.name}: {attr} has {len(values)} values for {len(group.keys)} keys")
    return values[i]


def fill_colour(text, group, i, key):
    if "{c}" not in text:
        return text
    colour = per_key(group, "cols", i, None) or colour_in_key(key)
    if not colour:
        raise TableError(f"{key!r}: '{{c}}' in {text!r} but no colour word is known for the key")
    return text.replace("{c}", colour)


def build_entry(type0, type1, group, i, key):
    w, h = per_key(group, "sizes", i, group.size)
    table = per_key(group, "tables", i, group.table)
    exact = group.exact
    if exact and len(group.keys) != 1:
        raise TableError(f"{group.name}: exact values only for one-key groups")

    name = fill_colour(per_key(group, "names", i, group.name), group, i, key)
    desc = fill_colour(per_key(group, "descs", i, group.desc), group, i, key)
    if not name.strip() or not desc.strip():
        raise TableError(f"{key!r}: empty display name or description")

    offset = exact.get("offset") or layout.main_offset(type0, type1, key, w, h)
    offset1 = exact.get("offset1", (0, 0, 0))
    offset2 = exact.get("offset2", (0, 0, 0))
    pic0 = exact.get("picName0", "")
    pic1 = exact.get("picName1", "")
    pic2 = exact.get("picName2", "")
    if type1 == "toilet":
        # A litter box is drawn as an upper and a lower half, so a cat can sit "inside" it.
        pic0, pic1 = exact.get("picName0", key + "上"), exact.get("picName1", key + "下")
        if "offset1" not in exact:
            offset1 = layout.litter_box_lower_offset(key, w, h, offset)
    if type1 == "窗户":
        # A window's third layer is the mask through which the scene behind it shows.
        pic2 = exact.get("picName2", key + "bg")
        if "offset2" not in exact:
            offset2 = layout.window_mask_offset(key)

    entry = {
        "cost": group.cost,
        "textName": name,
        "type0": type0,
        "type1": type1,
        "price": per_key(group, "prices", i, group.price),
        "picName": key,
        "picName0": pic0,
        "offset": vec(offset),
        "offset1": vec(offset1),
        "picName1": pic1,
        "picName2": pic2,
        "offset2": vec(offset2),
        "width": w,
        "height": h,
        "discribe": desc,
    }
    if group.light is not None:
        light = group.light
        colour = light.colour if isinstance(light.colour, str) else light.colour[i]
        if isinstance(light.colour, (list, tuple)) and len(light.colour) != len(group.keys):
            raise TableError(f"{group.name}: {len(light.colour)} light colours for {len(group.keys)} keys")
        entry["lightOffset"] = vec(light.offset or layout.light_offset(type1, key, w, h, table))
        entry["pointLightOuterRadius"] = light.radius
        entry["lightColor"] = colour
    if table is not None:
        entry["tableHeight"] = number(table)
    return entry


def build():
    entries = []
    for type0, type1, groups, expected in RUNS:
        run = [build_entry(type0, type1, g, i, k) for g in groups for i, k in enumerate(g.keys)]
        if len(run) != expected:
            raise TableError(f"{type0}/{type1}: {len(run)} entries, the catalogue needs {expected}")
        entries.extend(run)
    check(entries)
    return entries


def check(entries):
    keys = [e["picName"] for e in entries]
    duplicates = [k for k, n in Counter(keys).items() if n > 1]
    if duplicates:
        raise TableError(f"keys used twice: {duplicates}")
    key_set = set(keys)
    aliases = Counter(e["picName0"] for e in entries if e["picName0"])
    for e in entries:
        # An inventory name equal to a picName0 is mapped back to that entry's key, so an
        # alias must never be some other entry's key, nor shared by two entries.
        alias = e["picName0"]
        if alias and alias != e["picName"] and alias in key_set:
            raise TableError(f"{e['picName']!r}: picName0 {alias!r} is another entry's key")
        if alias and aliases[alias] > 1:
            raise TableError(f"{e['picName']!r}: picName0 {alias!r} used by several entries")
        for layer in ("picName1", "picName2"):
            if e[layer] and e[layer] in key_set:
                raise TableError(f"{e['picName']!r}: {layer} {e[layer]!r} is an entry's key")
    names = Counter(e["textName"] for e in entries)
    shared = sum(1 for n in names.values() if n > 1)
    if shared != SHARED_NAMES:
        raise TableError(f"{shared} display names are shared by several entries, the catalogue has {SHARED_NAMES}")


def render(entries):
    lines = [json.dumps(e, ensure_ascii=False, separators=(", ", ": ")) for e in entries]
    return "[\n" + ",\n".join(lines) + "\n]\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    parser.add_argument("--out", type=pathlib.Path, default=DEFAULT_OUT)
    args = parser.parse_args()
    try:
        entries = build()
        text = render(entries)
    except TableError as error:
        print(f"catalogue tables: {error}", file=sys.stderr)
        return 1
    if args.check:
        current = args.out.read_text(encoding="utf-8") if args.out.exists() else None
        if current != text:
            print(f"{args.out} is out of date; run {pathlib.Path(__file__).name} to rewrite it", file=sys.stderr)
            return 1
        return 0
    args.out.parent.mkdir(parents=True, exist_ok=True)
    args.out.write_text(text, encoding="utf-8")
    print(f"wrote {args.out} ({len(entries)} entries)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
