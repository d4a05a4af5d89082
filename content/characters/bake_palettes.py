"""Bakes the colour tables of characters and clothes, and the map that says which tables dye which model."""

import json
from pathlib import Path

INPUTS = []

PALETTES = {
    "skin": "ffe3cd fbd8bb f7cfae f2c29b efc7a6 eab88e e2b183 dca578 d09c70 c98f62 bb8258 ad754e "
            "9e6a47 8f5f41 80553c 704a36",
    # Naturals from black to flaxen, the reds, the greys to white, then a few dyes: 27, three whole rows of the
    # creator's honeycomb of nine columns.
    "hair": "1f1b1a 2e2927 3d3331 4a362b 5c4030 6b3e26 6f492c 87582f 9a7b5c a26d38 bf8a45 c9b08a d9a94e ecce82 "
            "f2e4bc 5e2a22 7d3326 a8482a cf6b33 5f5d5b 8c8a88 c4c2bf efede8 39476b 4f8a8b 7c5a96 d9829c",
    "eyes": "3b2a22 54382a 7a4e2c a3742f 7f8038 4f7d4a 3c8478 4b84ad 35588f 74808c 70589a 8f3f3a",
    "lips_male": "d99a88 cf8d7c c48272 b87668 aa6c5e 9c6054 8a544a 774840",
    "lips_female": "eaa39b e58f8c de7f80 d06f72 c25f66 e2705f d4504f b83a45 96323f d9789f a85c7c 8a544a",
    "lips_male_random": "cf8d7c c48272 b87668 aa6c5e",
    "lips_female_random": "e58f8c de7f80 d06f72 c25f66 e2705f",
    "portrait_bg": "f2b95c ee9455 e0705e e28ea0 b48ac4 8a8fd0 6aa6d8 62bcc4 66b894 93bf66 cfcf6c e8d9b0 b89672 "
                   "8d98a3 5a6675 3f4a48",
    "cloth_white": "f4f0e6 e6ddc8 cfd3d6",
    "cloth_dark": "34343c 4a4f5c 3b4666 4f343c 37504a 6b6f7a",
    "cloth_denim": "3f5878 4a72a0 6f9ab8",
    "cloth_bright": "c8453c e0703a e59a2e f0c84e 5aa55c 3fa59a 3f86c8 8a5fb8 d9608f",
    "cloth_earth": "5a4334 7a5a3c a07c50 c9a970 a8553c",
    "cloth_olive": "5c6b40 74844e 8f9a68",
    "cloth_pastel": "f0d58a f2b48c e88f8f c9a6d9 a6c8e8 9fd4b4",
    "wood": "8a6238 a07846 74502f b8925a",
    "stone": "8d9094 a5a39c 70757c 9a8f82",
    # What boards and statues are painted with: light to dark in each hue, warm first.
    "board_L01": "fbf6ea d8d2c4 a39e94 6b6862 3a3936 1e1d1c f6d1b3 d9a57b a8764f 74502f 4f3523 f29d8f "
                 "e0574a a8333a 6e2230 f7c46c f0a03c d4752a f3e27a c9b53d 9ccf6e 5aa55c 357a47 244f36 "
                 "8fd6cf 3fa59a 9cc3ea 4f86c8 2f4f8f c7a6e0 8a5fb8 e58fb8",
}
# A better board offers more: each level adds a row of shades to the one before.
BOARD_ROWS = [
    "fffdf7 c4bcae 8c8780 55534e f9e3cf eac19a c59063 8f6642",
    "f7b6ad f07a6a c74a45 8c2b34 fbd98d f5b94f e08b2f b5611f",
    "d8ef9a b3d96b 74b95a 3f8f4a c2ece6 6fcabd 2f8f8c 1f5f63",
    "c5dcf5 7eb0e6 3f72b8 24427a e4d2f2 b48ad6 7a4fa6 d96fa3",
]
for level in range(2, 6):
    PALETTES[f"board_L{level:02}"] = " ".join([PALETTES["board_L01"], *BOARD_ROWS[:level - 1]])
# The creator offers every cloth colour, so that a job's own colours are among its choices.
PALETTES["create"] = " ".join(colors for name, colors in PALETTES.items() if name.startswith("cloth_"))

OUTFIT_PALETTES = {
    "body_engineer": ("bright", "denim", "white"),
    "body_officelook": ("dark", "dark", "bright"),
    "body_school": ("denim", "dark", "bright"),
    "body_farmer": ("bright", "denim", "pastel"),
    "body_waiter": ("dark", "dark", "bright"),
    "body_soldier": ("olive", "olive", "earth"),
    "body_house": ("pastel", "denim", "bright"),
    "body_hoody": ("bright", "dark", "white"),
}
HAT_PALETTES = {
    "head_strawhat": ("earth", "earth", "bright"),
    "head_cap": ("bright", "white", "dark"),
    "head_hardhat": ("bright", "dark", "white"),
}
TOOLS = ("axe_onehand_stone", "hammer_onehand_stone", "knife_onehand_stone")


def bake(out: Path):
    folder = out / "ColorTable"
    folder.mkdir(parents=True)
    for name, colors in PALETTES.items():
        (folder / f"color_{name}.raw").write_bytes(bytes.fromhex(colors))
    torn = {f"{model}_torn": names for model, names in OUTFIT_PALETTES.items()}
    models = {model: [f"cloth_{name}" for name in names]
              for model, names in {**OUTFIT_PALETTES, **torn, **HAT_PALETTES}.items()}
    models.update({tool: ("stone", "cloth_earth", "wood") for tool in TOOLS})
    entries = [{"Keyword": model, "ColorTableNames": [f"color_{name}.raw" for name in names]}
               for model, names in models.items()]
    (folder / "color_table_clothes_map.json").write_text(json.dumps(entries, indent=1))
