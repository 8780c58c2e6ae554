"""Building blocks of the authored furniture tables.

A table is a list of groups. A group is one piece of furniture as a player sees it in the
shop, sold in one or more colour or size variants: every key of the group shares the
display name, description, footprint and price unless a per-key list says otherwise.
"""

from dataclasses import dataclass, field
from typing import Optional, Sequence, Tuple, Union

Vec3 = Tuple[float, float, float]

# Colour words that variant keys carry, longest first so that "蓝绿色" wins over "绿色".
COLOUR_WORDS = [
    "蓝绿色", "黄绿色", "绿粉色", "白绿色", "淡紫色", "奶黄色", "奶蓝色",
    "粉红", "粉绿", "紫色", "蓝色", "粉色", "黄色", "绿色", "红色", "白色", "黑色",
    "灰色", "棕色", "木色", "米色", "暖色", "彩色",
]


def colour_in_key(key: str) -> Optional[str]:
    """The colour word a variant key carries, if any (first in COLOUR_WORDS order)."""
    for word in COLOUR_WORDS:
        if word in key:
            return word
    return None


@dataclass
class Light:
    """The 2D point light of a lamp: colour text (one or one per key), radius 4 or 5."""

    colour: Union[str, Sequence[str]]
    radius: int
    offset: Optional[Vec3] = None  # None: placed by the layout rules


@dataclass
class Group:
    name: str
    desc: str
    size: Tuple[int, int]
    price: int
    keys: Sequence[str]
    # Surface height for the table constructor forms: -1 for small pieces that may stand on a
    # table, > 0 for table-like pieces; None for pieces built without a table height.
    table: Optional[float] = None
    light: Optional[Light] = None
    cost: int = 1
    # Per-key replacements, one value per key.
    names: Optional[Sequence[str]] = None
    descs: Optional[Sequence[str]] = None
    prices: Optional[Sequence[int]] = None
    sizes: Optional[Sequence[Tuple[int, int]]] = None
    tables: Optional[Sequence[Optional[float]]] = None
    # Words put for "{c}" in name and desc; taken from the keys when not given.
    cols: Optional[Sequence[str]] = None
    # Exact values for one-key groups whose every field is fixed (offsets, layers).
    exact: dict = field(default_factory=dict)


def G(name, desc, size, price, keys, **options) -> Group:
    if isinstance(keys, str):
        keys = [keys]
    if isinstance(size, str):
        w, h = size.split("x")
        size = (int(w), int(h))
    if "sizes" in options:
        options["sizes"] = [tuple(int(v) for v in s.split("x")) if isinstance(s, str) else s
                            for s in options["sizes"]]
    return Group(name=name, desc=desc, size=size, price=price, keys=list(keys), **options)


# Colour words for the five-colour sets whose keys carry no colour of their own.
SHOP_COLOURS = ["奶白", "薄荷", "樱粉", "柠黄", "天蓝"]
BEACH_COLOURS = ["珊瑚红", "柠檬黄", "海水蓝", "薄荷绿"]
DEEP_SEA_COLOURS = ["珊瑚粉", "深海蓝", "海藻绿", "珍珠白"]
