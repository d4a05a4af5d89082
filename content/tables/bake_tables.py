"""Ships the tables under the names by which the client and the local server ask for them."""
import json
from pathlib import Path

INPUTS = ["content/tables/**/*.json"]
TABLES = Path(__file__).parent


def without_repeats(members):
    """The game lets a record's later member win, which would hide a slip in editing."""
    names = [name for name, _ in members]
    if repeated := {name for name in names if names.count(name) > 1}:
        raise ValueError(f"repeated keys: {', '.join(sorted(repeated))}")
    return dict(members)


def bake(out: Path):
    for source in sorted(TABLES.rglob("*.json")):
        name = source.relative_to(TABLES)
        try:
            table = json.loads(source.read_text(encoding="utf-8"), object_pairs_hook=without_repeats)
        except ValueError as error:
            raise SystemExit(f"{source}: {error}") from error
        target = out / ("offline" if name.stem == "clusters" else "offline/assets") / name
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(json.dumps(table, ensure_ascii=False, separators=(",", ":")), encoding="utf-8")
