#!/usr/bin/env python3
"""Writes the sandbox stress scenes ("Sandbox 1/Level 1-3") from the prefabs of content/prefabs.

Deterministic: the same prefabs give the same files. Each scene is the design guide's context
root and camera, the player, and rows of floors with prefab instances on them, until the scene
holds the asked number of objects (every object of a prefab instance counts).

    scripts/generate-sandbox.py                 # rewrites content/scenes/sandbox/*.json
    scripts/generate-sandbox.py --objects 1000 --out /tmp/sandbox.json --id <scene id>
"""
import argparse
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"

# The scenes of the database's "Sandbox 1" group: (file, scene id, name, objects).
SCENES = [
    ("sandbox-1.json", "4510f896-99f3-4e01-904e-f12a82a65100", "Sandbox 1 Level 1", 500),
    ("sandbox-2.json", "40d688ee-22aa-4076-a0f1-ade113a164ed", "Sandbox 1 Level 2", 2000),
    ("sandbox-3.json", "133d106c-37e2-4b52-977a-bceef7085f22", "Sandbox 1 Level 3", 4000),
]

# Prefabs that stand on their own on a floor (no path, border, target or partner to set up),
# in the order the rows cycle through them.
PREFABS = [
    "coin.json", "crate.json", "apple.json", "spikes.json", "heart.json", "vase.json",
    "breakable.json", "spring.json", "damage-zone.json", "trampoline.json", "explosive.json",
    "checkpoint.json", "explosive-box.json", "decor-ring.json", "conveyor.json", "trampoline-ball.json",
]

ROW_LENGTH = 40      # instances per row
SPACING = 3.0        # between instances, in units
ROW_HEIGHT = 7.0     # between floors
FLOOR_LAYER = 17


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def prefab_table():
    table = []
    for name in PREFABS:
        prefab = load(CONTENT / "prefabs" / name)
        objects = len(prefab.get("objects", []))
        if objects == 0:
            sys.exit(f"generate-sandbox: prefab {name} has no objects")
        table.append((prefab["id"], prefab["name"], objects))
    return table


def floor(file_id, x, y, width):
    return {
        "fileId": file_id, "name": "Floor", "layer": FLOOR_LAYER,
        "transform": {"position": {"x": x, "y": y, "z": 0}},
        "components": [
            {"type": "SpriteRenderer", "color": "#4E7A3A",
             "sprite": {"rect": {"x": 0, "y": 0, "width": int(width * 100), "height": 100},
                        "pixelsPerUnit": 100, "shape": "box"}},
            {"type": "BoxCollider2D", "size": {"x": width, "y": 1}},
        ],
    }


def build(scene_id, name, target):
    guide = load(CONTENT / "scenes" / "debug" / "design-guide.json")
    by_name = {o["name"]: o for o in guide["objects"]}
    context = json.loads(json.dumps(by_name["ContextRoot"]))
    camera = json.loads(json.dumps(by_name["Main Camera"]))
    player = {"fileId": 3, "prefab": by_name["Player"]["prefab"], "name": "Player",
              "transform": {"position": {"x": -4, "y": 1.0, "z": 0}}}
    camera["fileId"] = 2
    camera["transform"]["position"] = {"x": 0, "y": 2, "z": -10}
    rig = next(c for c in camera["components"] if c["type"] == "CameraRig")
    rig["targets"][0]["transform"] = {"ref": 3}
    rig["boundaries"] = {"useLeft": False, "left": 0, "useRight": False, "right": 0,
                         "useTop": False, "top": 0, "useBottom": False, "bottom": 0}
    context["fileId"] = 1

    table = prefab_table()
    player_objects = len(load(CONTENT / "prefabs" / "player.json")["objects"])
    objects = [context, camera, player]
    count = 2 + player_objects
    next_id = 4
    width = ROW_LENGTH * SPACING + 8
    row, column, kind = 0, 0, 0
    while count < target:
        if column == 0:
            objects.append(floor(next_id, width / 2 - 6, row * ROW_HEIGHT - 0.5, width))
            next_id += 1
            count += 1
        # The next prefab that still fits; single objects fill the last places exactly.
        for attempt in range(len(table)):
            prefab_id, prefab_name, size = table[(kind + attempt) % len(table)]
            if count + size <= target:
                break
        else:
            break
        kind = (kind + attempt + 1) % len(table)
        objects.append({"fileId": next_id, "prefab": prefab_id,
                        "name": f"{prefab_name} ({row + 1}-{column + 1})",
                        "transform": {"position": {"x": column * SPACING, "y": row * ROW_HEIGHT + 1.0, "z": 0}}})
        next_id += 1
        count += size
        column += 1
        if column == ROW_LENGTH:
            column = 0
            row += 1
    if count != target:
        sys.exit(f"generate-sandbox: {name} came to {count} objects, not {target}")
    return {"id": scene_id, "kind": "scene", "name": name, "objects": objects}


def write(path, scene):
    path.parent.mkdir(parents=True, exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--objects", type=int, help="one scene of this many objects")
    parser.add_argument("--out", type=pathlib.Path, help="where that scene goes")
    parser.add_argument("--id", default="00000000-0000-4000-8000-000000001000", help="its scene id")
    args = parser.parse_args()
    if args.objects is not None:
        if args.out is None:
            parser.error("--objects needs --out")
        if args.objects < 10:
            parser.error("--objects: at least 10")
        write(args.out, build(args.id, f"Sandbox {args.objects}", args.objects))
        return
    for file, scene_id, name, target in SCENES:
        write(CONTENT / "scenes" / "sandbox" / file, build(scene_id, name, target))


if __name__ == "__main__":
    main()
