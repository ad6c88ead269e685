"""The last step of every place script."""
import sys
from pathlib import Path

from pipeline import gltf, lightmap, occlusion


def export(builder):
    """Bakes the builder's stages and writes the model into the folder named last on the command line."""
    models = Path(sys.argv[-1]) / 'models'
    (models / 'lightmaps').mkdir(parents=True, exist_ok=True)
    lightmaps = {}
    for stage in builder.stages:
        name = f'{builder.name}_{stage.node.name.lower()}.png'
        image = lightmap.bake(stage)
        image.save(models / 'lightmaps' / name, optimize=True)
        lightmaps[stage.node.name] = {'lightmap': name, 'lightmapRange': lightmap.RANGE}
        meshes = [gltf.visible_patches(node) for node in stage.node.walk()]
        triangles = sum(len(patch.triangles) for mesh in meshes for patch in mesh)
        draws = sum(len({patch.paint.material for patch in mesh}) for mesh in meshes)
        print(f'{name}: {image.width}x{image.height}, {triangles} triangles, {draws} draw calls', flush=True)
    for node in builder.root.walk():
        if node.moves or not builder.stages:
            occlusion.shade_corners(node)
    gltf.write(builder, lightmaps, models / f'{builder.name}.glb')
