# cells_changed.py DIR A B C...: cells that differ between consecutive text
# snapshots (characters and attributes), one count per step.
import sys


def load(d, name):
    text = open(f"{d}/{name}.txt", encoding="utf-8").read().split("\n")
    attr = open(f"{d}/{name}.attr").read().split("\n")
    cells = []
    for y in range(25):
        row = (text[y] if y < len(text) else "").ljust(80)
        a = attr[y] if y < len(attr) else ""
        cells += [(row[x], a[2 * x:2 * x + 2]) for x in range(80)]
    return cells


d, names = sys.argv[1], sys.argv[2:]
shots = [load(d, n) for n in names]
print(" ".join(str(sum(p != q for p, q in zip(a, b))) for a, b in zip(shots, shots[1:])))
