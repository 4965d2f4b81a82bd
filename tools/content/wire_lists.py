#!/usr/bin/env python3
"""Fills the scene's shared object lists from object names, so that the lists stay right when an
object moves in the hierarchy:

- the 56 `cabinObjects` of the bottom and top screen arrows (content/scenes/01_camera.json),
- the data manager's saved lists `onOffObjects0..2` and `itemImage` (content/scenes/00_managers.json).

Each name is looked up in every scene file; it must name exactly one object (the script says which
names it cannot find or finds twice and leaves those entries as they were).

The saved lists are positional: a save file holds one flag per entry, by index. They only ever
grow at the end. saved_lists.json beside this script records them as saves already written know
them; a change that would move or drop one of its entries is refused, and a rewrite that appends
adds the new names to it.

    python3 tools/content/wire_lists.py            rewrites the two files (and extends saved_lists.json);
                                                   on any problem below it writes nothing
    python3 tools/content/wire_lists.py --check    only reports; exits 1 on a missing or doubled name, a
                                                   saved entry moved or dropped, or a scene list that
                                                   differs from what a rewrite would write
"""
import glob
import json
import os
import sys

sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artgen"))
from hmart import content, scene as hscene  # noqa: E402

SCENES = content.scenes()
# The saved lists as saves already written know them; kept with the tool, whatever tree it writes.
SAVED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "saved_lists.json")

# The back-navigation table's objects, by index.
CABIN_OBJECTS = """
TreeFrameHotspot MouseTrapHotspot WreathHotspot SnowGlobeHotspot FireplaceHotspotA LeftWindowHotspot
LeftCupboardHotspot CrossHotspot ChristmasTreeHotspot ClockHotspot GoatStatueHotspot AxePictureHotspot
NutcrackerHotspot BellHotspot BackCupboardHotspot OvenHotspot DollsHotspot TableHotspot SaveHotspot
MouseHoleHotspot SocksHotspot TreeTopHotspot Ball1Hotspot Ball2Hotspot Ball3Hotspot Ball4Hotspot KitchenChair
OvenMitt HangingLadle OvenLeverHotspot GoatSpider LooseMouse TrapBaited TrapCaught KnifeMask CrossOnSanta
StuffedStockings FireplaceHotspotB GiftBoxHotspot PerchedPigeon CatchSpider WrappedPigeon Cocoon
WardrobeTopHotspot SnowManHotspot Broom PigeonCorpseHotspot Arm0Hotspot Arm1Hotspot GiftBoxHandHotspot
LeftEyeHotspot FrontEyeHotspot RightEyeHotspot BackEyeHotspot TinselGarland RockingChair
""".split()


def numbered(prefix, first, last, width=0):
    return [f"{prefix}{str(i).zfill(width)}" for i in range(first, last + 1)]


# Story states and containers, restored first.
ON_OFF_0 = (
    numbered("ClockState", 0, 14, 2)
    + """LeftCupboardClosed LeftCupboardPadlock LeftCupboardOpen TrapBaited TrapCaught TrapSprungEmpty DeadFinger
    KnifeMask StuffedStockings FireplaceHotspotA FireplaceHotspotB FramePieceInGrate FireplaceFire SantaInFire
    CrossOnSanta ReindeerGroup ReindeerHeadAxe ReindeerHeadBare ReindeerHeadScream RabbitHead LeftSillSnow
    GlobeIntact G0 G1 GlobeBroken PotOverviewFrozen PotOverviewBloom PigeonCorpseGroup HeartMoving JP1 JP2 JP3 JP4
    PhotoComplete""".split()
    + """DoorPaneSnow WebAndBox BoxOnFloor StarOnTree Palm4 Palm1 Palm3 CrossUpright CrossMark VotiveBurner
    BurnerFlame GlassWithIce HungAngel HungCane HungBell HungBauble GiftBoxesAtRest GiftLid1 GiftLid2 GiftLid3
    GiftRising""".split()
    + numbered("GiftProgress", 0, 7)
    + """FreePigeonGroup PigeonAtRest PerchedPigeon CatchSpider WrappedPigeon Cocoon HandBoxBase HandFinger1
    HandBoxLidOpen RisingHand""".split()
    + """GoatRuby GoatSpider LooseMouse HeartInBowl BloodInBowl EarInBowl BellLampsRail BellsLiveGlow BellDoor
    AxeTilesUnsolved AxePaintingWhole AxeBladeInPainting AxePaintingBroken WalnutOnRail""".split()
    + numbered("NutState", 0, 6)
    + """AlarmHour AlarmMinute AlarmSolvedHands PendulumDoorClosed PendulumDoorOpen HandModelFingers
    HandModelSolved""".split()
    + """FireboxFire OvenDoorClosed OvenDoorOpen RawTurkeyInOven RoastedTurkeyGroup RoastedWhole RoastedCut
    TurkeyPigeonGroup BackCupboardDoors BackCupboardOpen ShelfGap""".split()
    + numbered("Book", 0, 12)
    + "BooksOrdered ShelfDrawerOpen Bottle8".split()
    + numbered("Lv3_", 0, 3) + numbered("Lv8_", 0, 8) + numbered("Lv5_", 0, 5)
    + "PotSeedParent PotWaterPoured PotMoonflower MouseHand HandHeldMouse".split()
    + """FrozenSoil PlanchetteOnBoard SackClosed SackArrows SackOpen PuzzleLid SlidingAntiClick LidClicker
    BoxLidClosed BoxLidHorror BoxLidAfter BoxClosedBody BoxOpen""".split()
)

# Every object a pick-up sits on, restored after the containers.
ON_OFF_1 = """Knife Matches EmptyGlassPickup SmallKeyPickup RawTurkeyPickup CheesePickup Seed Bottle8Pickup Walnut
RubyInShell DeadMouseInTrap OldBook PhotoPiece1Pickup PhotoPiece2Pickup PhotoPiece3Pickup PhotoPiece4Pickup
PlanchettePickup AxeOnMantel FramePieceOnFloor Icicle StarInBox CrossInverted GlassBoiled RedBauble GlassAngel
CandyCane SilverBell BloodPool HandHeldEar HeartOut""".split()

# [0] decides the music after a load.
ON_OFF_2 = ["ShadowFigure", "RedSnowTinter"]

# The inventory pictures, in the item table's order.
ITEM_IMAGES = [k + "Img" for k in """Knife Matches EmptyGlass SmallKey RawTurkey Cheese Seed BottleOfWater Walnut
Ruby DeadMouse OldBook PhotoPiece1 PhotoPiece2 PhotoPiece3 PhotoPiece4 Planchette Axe FramePiece Icicle Star
Cross BoilingWater RedBauble GlassAngel CandyCane SilverBell Blood Ear PigeonHeart BloodiedGlass""".split()]


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def index_names():
    """name -> [absolute paths] over every scene file."""
    found = {}

    def walk(obj, parent):
        path = f"{parent}/{obj['name']}"
        found.setdefault(obj["name"], []).append(path)
        for child in obj.get("children", []):
            walk(child, path)

    for file in sorted(glob.glob(os.path.join(SCENES, "*.json"))):
        data = load(file)
        parent, objects = ("", data) if isinstance(data, list) else (data.get("parent", ""), data["objects"])
        for obj in objects:
            walk(obj, parent)
    return found


# Where each list's objects live: the room and its screens, or the inventory panel.
SCENE_ROOTS = ("/Cabin/", "/Screens/")
HUD_ROOTS = ("/Main Camera/",)


def resolve(names, old, found, what, problems, roots=SCENE_ROOTS):
    out = []
    for i, name in enumerate(names):
        paths = [p for p in found.get(name, [])
                 if p.startswith(roots) and not p.startswith("/Cabin/Placeholders/")]
        if len(paths) == 1:
            out.append(paths[0])
        else:
            problems.append(f"{what}[{i}] {name}: " + ("not found" if not paths else "found at " + ", ".join(paths)))
            out.append(old[i] if i < len(old) else None)
    return [p for p in out if p is not None]


def components(data, type_name):
    def walk(obj):
        for c in obj.get("components", []):
            if c.get("type") == type_name:
                yield c
        for child in obj.get("children", []):
            yield from walk(child)

    for obj in data if isinstance(data, list) else data["objects"]:
        yield from walk(obj)


SAVED_LISTS = (("onOffObjects0", ON_OFF_0), ("onOffObjects1", ON_OFF_1), ("onOffObjects2", ON_OFF_2),
               ("itemImage", ITEM_IMAGES))


def shifted_entries(saved):
    """What would move an entry of a save already written: each saved list must start the new one."""
    problems = []
    for field, names in SAVED_LISTS:
        known = saved.get(field, [])
        for i, name in enumerate(known):
            if i >= len(names):
                problems.append(f"DataManager.{field}[{i}] {name}: dropped, but saves hold a flag for it; "
                                "keep it (an object may stay hidden for good) and append new ones at the end")
                break
            if names[i] != name:
                problems.append(f"DataManager.{field}[{i}]: {names[i]} where saves already written have {name}; "
                                "append new objects at the end instead")
                break
    return problems


def write_saved(path):
    with open(path, "w", encoding="utf-8") as f:
        f.write("{\n")
        for i, (field, names) in enumerate(SAVED_LISTS):
            f.write(f'  "{field}": [\n' + ",\n".join(f'    "{n}"' for n in names) + "\n  ]")
            f.write(",\n" if i < len(SAVED_LISTS) - 1 else "\n")
        f.write("}\n")


def main():
    check = "--check" in sys.argv
    found = index_names()
    problems = shifted_entries(load(SAVED))
    camera_file = os.path.join(SCENES, "01_camera.json")
    managers_file = os.path.join(SCENES, "00_managers.json")
    camera, managers = load(camera_file), load(managers_file)
    for arrow in ("ScreenArrow_Bottom", "ScreenArrow_Top"):
        for c in components(camera, arrow):
            c["cabinObjects"] = resolve(CABIN_OBJECTS, c.get("cabinObjects", []), found, f"{arrow}.cabinObjects",
                                        problems if arrow == "ScreenArrow_Bottom" else [])
    for c in components(managers, "DataManager"):
        for field, names in SAVED_LISTS:
            roots = HUD_ROOTS if field == "itemImage" else SCENE_ROOTS
            c[field] = resolve(names, c.get(field, []), found, f"DataManager.{field}", problems, roots)
    if check:
        for file, data in ((camera_file, camera), (managers_file, managers)):
            if data != load(file):
                problems.append(f"{os.path.relpath(file, os.path.dirname(SCENES))}: its lists differ from the names here; run wire_lists.py")
    for p in problems:
        print(p)
    if check or problems:
        return 1 if problems else 0
    hscene.write(camera_file, camera)
    hscene.write(managers_file, managers)
    write_saved(SAVED)
    return 0


if __name__ == "__main__":
    sys.exit(main())
