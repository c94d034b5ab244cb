#!/usr/bin/env python3
"""Fails when a file includes a later layer.

The layers are the folders the top CMakeLists.txt adds, in the order it adds them (model, the
pictures, the pages, the shell, the tools, the tests); each may include only itself and the layers
added before it. Usage: check_layers.py [SOURCE_DIR]
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
layers = re.findall(r"^\s*add_subdirectory\((\w+)\)", (root / "CMakeLists.txt").read_text(), re.M)
rank = {layer: i for i, layer in enumerate(layers)}
include = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"(([^"/]+)/[^"]*)"', re.M)

faults = []
for layer in layers:
    for path in sorted((root / layer).rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        text = path.read_text(encoding="utf-8")
        for match in include.finditer(text):
            header, target = match.groups()
            if rank.get(target, -1) > rank[layer]:
                line = text.count("\n", 0, match.start()) + 1
                faults.append(f'{path.relative_to(root)}:{line}: layer {layer} includes "{header}" of the later layer {target}')

for fault in faults:
    print(fault)
if faults:
    print(f"layer order: {' < '.join(layers)}")
    sys.exit(1)
print(f"{len(layers)} layers, no file includes a later one: {' < '.join(layers)}")
