"""Runs Cycles over one stage and returns raw, noisy passes. All use of Blender's scene is here."""
import os

import bpy
import numpy as np
from mathutils import Matrix

SAMPLES = {'contact': 24, 'sun': 12, 'soft': int(os.environ.get('BAKE_SAMPLES', 96))}
THREADS = int(os.environ.get('BAKE_THREADS', 0))  # 0 uses every core.
CONTACT_DISTANCE = 0.6  # Metres within which a neighbour shades the ambient light.


def _reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = 'CYCLES'
    scene.render.threads_mode = 'FIXED' if THREADS else 'AUTO'
    scene.render.threads = max(THREADS, 1)
    scene.cycles.use_denoising = scene.cycles.use_adaptive_sampling = False
    scene.cycles.sample_clamp_indirect = 3
    return scene


def _material(target):
    """Diffuse, with a switch that makes it report instead: red for a back face, green for being near."""
    material = bpy.data.materials.new('Bake')
    material.use_nodes = True
    material.cycles.sample_as_light = False
    tree = material.node_tree

    def node(kind, *inputs, **settings):
        made = tree.nodes.new('ShaderNode' + kind)
        for name, value in settings.items():
            setattr(made, name, value)
        for socket, source in zip(made.inputs, inputs):
            if isinstance(source, bpy.types.NodeSocket):
                tree.links.new(source, socket)
            else:
                socket.default_value = source
        return made

    albedo = node('Attribute', attribute_name='albedo').outputs['Color']
    traits = node('SeparateXYZ', node('Attribute', attribute_name='traits').outputs['Vector']).outputs
    back = node('Math', node('NewGeometry').outputs['Backfacing'], traits[0], operation='MULTIPLY')
    near = node('MapRange', node('LightPath').outputs['Ray Length'], 0.0, CONTACT_DISTANCE, 1.0, 0.0)
    report = node('Emission', node('CombineXYZ', back.outputs[0], near.outputs[0]).outputs[0], 0.0)
    surface = node('AddShader', node('BsdfDiffuse', albedo).outputs[0], report.outputs[0])
    mixed = node('MixShader', traits[1], surface.outputs[0], node('BsdfTransparent').outputs[0])
    tree.links.new(mixed.outputs[0], tree.nodes['Material Output'].inputs['Surface'])
    tree.nodes.active = node('TexImage', image=target)
    return material, report.inputs['Strength']


def _link(data):
    thing = bpy.data.objects.new(data.name, data)
    bpy.context.scene.collection.objects.link(thing)
    return thing


def _mesh(arrays, material):
    mesh = bpy.data.meshes.new('Stage')
    mesh.from_pydata(arrays['positions'].tolist(), [], arrays['triangles'].tolist())
    mesh.polygons.foreach_set('use_smooth', [True] * len(mesh.polygons))
    mesh.use_auto_smooth = True
    mesh.normals_split_custom_set_from_vertices(arrays['normals'].tolist())
    mesh.uv_layers.new().data.foreach_set('uv', arrays['uv'][arrays['triangles']].ravel())
    for name in ('albedo', 'traits'):
        mesh.attributes.new(name, 'FLOAT_VECTOR', 'POINT').data.foreach_set('vector', arrays[name].ravel())
    mesh.materials.append(material)
    return _link(mesh)


def _light(lamp):
    light = bpy.data.lights.new('Lamp', lamp.kind)
    light.color, light.energy = lamp.colour, lamp.power
    if lamp.kind == 'AREA':
        light.shape = 'RECTANGLE'
        light.size, light.size_y = lamp.size
    elif lamp.kind == 'SUN':
        light.angle = np.radians(lamp.size[0])
    else:
        light.shadow_soft_size = lamp.size[0]
    thing = _link(light)
    thing.matrix_world = Matrix(lamp.matrix.tolist())
    return thing


def render_passes(lit, blockers, lamps, size):
    """Returns images by name: direct `sun` and `lamps`, bounced `soft`, and `contact` (-1 off the triangles)."""
    scene = _reset()
    target = bpy.data.images.new('Target', *size, float_buffer=True)
    material, reporting = _material(target)
    if blockers:
        _mesh(blockers, material)
    bpy.context.view_layer.objects.active = receiver = _mesh(lit, material)
    receiver.select_set(True)
    lights = [_light(lamp) for lamp in lamps]

    def bake(samples, kinds, light_paths):
        for light in lights:
            light.hide_render = light.data.type not in kinds
        scene.cycles.samples = samples
        scene.cycles.max_bounces = scene.cycles.diffuse_bounces = 4 if 'INDIRECT' in light_paths else 0
        pixels = np.full(size[0] * size[1] * 4, -1, np.float32)
        target.pixels.foreach_set(pixels)
        if bpy.ops.object.bake(type='DIFFUSE', pass_filter=light_paths, margin=0, use_clear=False) != {'FINISHED'}:
            raise RuntimeError('Cycles could not bake the light')
        target.pixels.foreach_get(pixels)
        return pixels.reshape(size[1], size[0], 4)[..., :3]

    passes = {'sun': bake(SAMPLES['sun'], {'SUN'}, {'DIRECT'})}
    passes['soft'] = bake(SAMPLES['soft'], {'SUN', 'POINT', 'AREA'}, {'INDIRECT'})
    passes['lamps'] = bake(SAMPLES['soft'] // 2, {'POINT', 'AREA'}, {'DIRECT'})
    reporting.default_value = 1
    passes['contact'] = bake(SAMPLES['contact'], (), {'DIRECT'})
    return passes
