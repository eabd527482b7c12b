#!/usr/bin/env bash
# Keeps the house as ARCHITECTURE.md draws it:
#  1. every #include of src/ points down the layers, and inside a layer down
#     its folders (the top of a layer counting as one folder);
#  2. every C++ source of the repository is formatted by the committed
#     .clang-format;
#  3. no two files of src/ include each other, directly or round a loop (a
#     header and its source counting as one).
# Prints each offending include or file and exits 1 when there is one.
set -uo pipefail
cd "$(dirname "$0")/.."
status=0

python3 - <<'EOF' || status=1
import os
import re
import sys

# What each layer may include, itself counted.
LAYERS = {
    "tools": ["tools"],
    "document": ["tools", "document"],
    "toolkit": ["tools", "document", "toolkit"],
    "windows": ["tools", "document", "toolkit", "windows"],
    "cli": ["tools", "document", "cli"],
    "app": ["tools", "document", "toolkit", "windows", "app"],
}
# The folders of a layer from the bottom up; "." is the layer's top. A folder
# may include its own files and those of the folders before it in the list.
FOLDERS = {
    "tools": [".", "search", "picture", "color", "fields", "registry"],
    "document": ["model", "storage", "archive", "formats", "."],
    "windows": ["parts", "context", "dialogs", "secondary", "commands", "."],
}

INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def folder_of(path_in_src):
    """(layer, folder inside the layer) of a path such as windows/parts/X.h."""
    parts = path_in_src.split("/")
    layer = parts[0]
    folder = parts[1] if len(parts) > 2 else "."
    return layer, folder


faults = []
for root, _, files in os.walk("src"):
    for name in sorted(files):
        if not name.endswith((".h", ".cpp")):
            continue
        source = os.path.join(root, name)
        layer, folder = folder_of(os.path.relpath(source, "src"))
        order = FOLDERS.get(layer)
        if order is not None and folder not in order:
            faults.append(f"{source}: folder {layer}/{folder} has no place in the layer order")
            continue
        with open(source, encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                target_layer, target_folder = folder_of(target)
                where = f"{source}:{number}: includes {target}"
                if target_layer not in LAYERS:
                    faults.append(f"{where}, which is not under src/<layer>/")
                elif target_layer not in LAYERS[layer]:
                    faults.append(f"{where}: {layer} may not include {target_layer}")
                elif target_layer == layer and order is not None:
                    if target_folder not in order:
                        faults.append(f"{where}: {layer}/{target_folder} has no place")
                    elif order.index(target_folder) > order.index(folder):
                        faults.append(f"{where}: {layer}/{folder} may not include "
                                      f"{layer}/{target_folder}, which stands above it")

# 3. No two files include each other, directly or round a loop, a header and
#    its source counting as one file (cli/ and app/ included).
edges = {}
for root, _, files in os.walk("src"):
    for name in sorted(files):
        if not name.endswith((".h", ".cpp")):
            continue
        source = os.path.join(root, name)
        unit = os.path.splitext(os.path.relpath(source, "src"))[0]
        with open(source, encoding="utf-8", errors="replace") as text:
            for line in text:
                match = INCLUDE.match(line)
                if match:
                    target = os.path.splitext(match.group(1))[0]
                    if target != unit:
                        edges.setdefault(unit, set()).add(target)

# Tarjan's strongly connected components, without recursion.
index, low, on_stack, stack, cycles = {}, {}, set(), [], []
counter = 0
for start in sorted(edges):
    if start in index:
        continue
    work = [(start, iter(sorted(edges.get(start, ()))))]
    index[start] = low[start] = counter
    counter += 1
    stack.append(start)
    on_stack.add(start)
    while work:
        unit, targets = work[-1]
        advanced = False
        for target in targets:
            if target not in index:
                index[target] = low[target] = counter
                counter += 1
                stack.append(target)
                on_stack.add(target)
                work.append((target, iter(sorted(edges.get(target, ())))))
                advanced = True
                break
            if target in on_stack:
                low[unit] = min(low[unit], index[target])
        if advanced:
            continue
        work.pop()
        if work:
            low[work[-1][0]] = min(low[work[-1][0]], low[unit])
        if low[unit] == index[unit]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == unit:
                    break
            if len(component) > 1:
                cycles.append(sorted(component))
for cycle in cycles:
    faults.append("include cycle between files: " + ", ".join(cycle))

for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
EOF

git ls-files -z -- '*.h' '*.cpp' | xargs -0 clang-format --dry-run -Werror || status=1
exit $status
