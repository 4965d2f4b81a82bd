#!/usr/bin/env python3
"""Writes scene files the way content/scenes/ keeps them: anything that fits on one line of 110
characters stays on one line, everything else is indented by two spaces.

    python3 tools/content/scene_json.py content/scenes/10_wall0.json ...   (rewrites in place)

Generators import `dumps` to write their scene files in the same shape."""
import json
import sys

WIDTH = 110


def _inline(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def dumps(value, indent=0):
    flat = _inline(value)
    if len(flat) + indent <= WIDTH or not isinstance(value, (list, dict)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        if all(not isinstance(v, (list, dict)) for v in value):
            # A long list of plain values: as many per line as fit.
            lines, line = [], ""
            for v in value:
                item = _inline(v) + ","
                if line and len(pad) + len(line) + 1 + len(item) > WIDTH:
                    lines.append(line)
                    line = item
                else:
                    line = f"{line} {item}" if line else item
            lines.append(line)
            body = "\n".join(pad + l for l in lines)
            return "[\n" + body[:-1] + "\n" + " " * indent + "]"
        items = [pad + dumps(v, indent + 2) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [f"{pad}{_inline(k)}: {dumps(v, indent + 2)}" for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def write(path, value):
    with open(path, "w", encoding="utf-8") as f:
        f.write(dumps(value) + "\n")


if __name__ == "__main__":
    for path in sys.argv[1:]:
        with open(path, encoding="utf-8") as f:
            write(path, json.load(f))
