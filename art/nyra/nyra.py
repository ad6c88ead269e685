"""Builds models/nyra.glb in the folder given as the only argument."""
import sys
from pathlib import Path

import animations
import figure
import hair
import outfits
from face import face
from gltf import Model
from maths import rgb
from mesh import assemble
from shadow import contact_shadow

TRIANGLE_BUDGET = 10_000

# A cloth is one or more nodes, each with the function that makes it.
CLOTHES = [
    {"Cardigan": outfits.cardigan},
    {"Overalls": outfits.overalls},
    {"Raincoat": outfits.raincoat},
    {"EveningDress": outfits.evening_dress},
    {"Bikini_Top": outfits.beach_top, "Bikini_Under": outfits.beach_shorts},
]
HAIR = [{"LooseHair": hair.loose_hair}, {"Beanie": hair.beanie}, {"SunHat": hair.sun_hat}]

# The wardrobe looks for this name. It differs from the everyday body by its painted nails.
BEACH_BODY_MATERIAL = "F00_001_01_Body_00_SKIN 1"


def add_cloth(model, cloth, texture_size, two_sided):
    """Returns the cloth's triangle count."""
    triangles = 0
    for name, make in cloth.items():
        mesh = assemble(make(), texture_size)
        model.add_mesh(name, mesh, model.add_material(name, mesh.texture, two_sided))
        triangles += len(mesh.triangles)
    return triangles


def main(folder):
    model = Model()
    body, head = assemble(figure.body(rgb("f7c9c0")), 256), face()
    # The body and the clothes are closed, or hide their insides; her hair's underside, the sun hat's brim and the
    # inside of her head below the hair are seen from behind.
    model.add_mesh("Body", body, model.add_material("BodyDressed", body.texture, False, lossless=True))
    beach_body = assemble(figure.body(rgb("e2604f")), 256)
    model.add_material(BEACH_BODY_MATERIAL, beach_body.texture, False, lossless=True)
    model.add_mesh("Face", head, model.add_material("Face", head.texture, True, lossless=True))

    heaviest = len(body.triangles) + len(head.triangles)
    heaviest += max(add_cloth(model, cloth, 1024, False) for cloth in CLOTHES)
    heaviest += max(add_cloth(model, cloth, 1024, True) for cloth in HAIR)
    if heaviest > TRIANGLE_BUDGET:
        sys.exit(f"Nyra's heaviest outfit has {heaviest} triangles; the budget is {TRIANGLE_BUDGET}.")

    model.add_shadow("Shadow", *contact_shadow())

    for name in animations.CLIPS:
        model.add_animation(name, *animations.sample(name))
    model.save(folder / "models" / "nyra.glb")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
