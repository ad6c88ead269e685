"""Writes a builder's nodes as a binary glTF, with one primitive for each material of a node."""
import io
import json
import struct

import numpy as np
from mathutils import Matrix
from PIL import Image

from paint import textures
from paint.materials import BAKE_ONLY, DISPLAY, PRINT
from pipeline import shapes
from pipeline.builder import transformed
from pipeline.packing import pack, pack_in_powers_of_two

TO_GLTF = np.array([[1, 0, 0, 0], [0, 0, 1, 0], [0, -1, 0, 0], [0, 0, 0, 1]], float)
FLOAT, UNSIGNED_SHORT, VERTICES, INDICES = 5126, 5123, 34962, 34963
LINEAR = 9729
PICTURE_BORDER = 8  # Pixels; keeps neighbours apart in the first few mipmaps.


def visible_patches(node):
    return [patch for patch in node.patches if not patch.hidden and patch.paint.material is not BAKE_ONLY]


def _picture_atlas(patches, powers_of_two):
    """Gathers the pictures that the patches show into one image, and points the patches at it.

    With sides of powers of two, like the tiled textures, it costs a software driver no second compile of the shader
    that draws them both. It takes them where they cost no more texels, and always when asked to, though they may then
    take half as much memory again."""
    pictures = list(dict.fromkeys(patch.paint.picture for patch in patches))
    padding = ((PICTURE_BORDER,) * 2,) * 2 + ((0, 0),)
    images = [Image.fromarray(np.pad(np.asarray(picture()), padding, 'edge')) for picture in pictures]
    sizes = [image.size for image in images]
    corners, size = pack(sizes)
    squared = pack_in_powers_of_two(sizes)
    if squared and (powers_of_two or squared[1][0] * squared[1][1] <= size[0] * size[1]):
        corners, size = squared
    atlas = Image.new('RGB', size)
    for image, (x, y) in zip(images, corners):
        atlas.paste(image, (x, size[1] - y - image.height))
    for patch in patches:
        index = pictures.index(patch.paint.picture)
        inner = np.subtract(images[index].size, 2 * PICTURE_BORDER)
        patch.uv = (patch.uv * inner + corners[index] + PICTURE_BORDER) / size
    return atlas


class _Writer:
    def __init__(self, builder, lightmaps):
        self.aged = builder.aged
        self.lightmaps = lightmaps
        self.data = bytearray()
        self.json = {'asset': {'version': '2.0', 'generator': 'art/places'}, 'scene': 0}
        self.materials, self.textures = {}, {}
        self.written = {}  # id(node): its index and the matrix of its parent.
        pictured = [p for node in builder.root.walk() for p in visible_patches(node) if p.paint.picture]
        self.atlas = _picture_atlas(pictured, builder.first) if pictured else None

    def append(self, table, entry):
        self.json.setdefault(table, []).append(entry)
        return len(self.json[table]) - 1

    def view(self, data, **settings):
        entry = {'buffer': 0, 'byteOffset': len(self.data), 'byteLength': len(data), **settings}
        self.data += data + bytes(-len(data) % 4)
        return self.append('bufferViews', entry)

    def attribute(self, values):
        values = values.astype(np.float32)
        return self.append('accessors', {
            'bufferView': self.view(values.tobytes(), target=VERTICES), 'componentType': FLOAT, 'count': len(values),
            'type': f'VEC{values.shape[1]}', 'min': values.min(axis=0).tolist(), 'max': values.max(axis=0).tolist()})

    def keys(self, values):
        values = np.asarray(values, np.float32).reshape(len(values), -1)
        return self.append('accessors', {
            'bufferView': self.view(values.tobytes()), 'componentType': FLOAT, 'count': len(values),
            'type': f'VEC{values.shape[1]}' if values.shape[1] > 1 else 'SCALAR', 'min': values.min(axis=0).tolist(),
            'max': values.max(axis=0).tolist()})

    def indices(self, patches):
        starts = np.cumsum([0] + [len(patch.positions) for patch in patches])
        if starts[-1] > 0xffff:
            raise ValueError(f'{starts[-1]} vertices of one material in one node; split the node')
        values = np.concatenate([patch.triangles + start for patch, start in zip(patches, starts)]).astype(np.uint16)
        return self.append('accessors', {'bufferView': self.view(values.tobytes(), target=INDICES),
                                         'componentType': UNSIGNED_SHORT, 'count': values.size, 'type': 'SCALAR'})

    def texture(self, material):
        key = 'atlas' if material in (PRINT, DISPLAY) else material.texture
        if key not in self.textures:
            image = self.atlas if key == 'atlas' else material.texture()
            if self.aged and not material.unlit and key != 'atlas':
                image = textures.aged(image, material.stains)
            kind, file = 'png' if image.mode == 'RGBA' else 'jpeg', io.BytesIO()
            (image if kind == 'png' else image.convert('RGB')).save(file, kind, quality=92, subsampling=0)
            source = self.append('images', {'bufferView': self.view(file.getvalue()), 'mimeType': 'image/' + kind})
            entry = {'source': source}
            if material.magnified:
                entry['sampler'] = self.append('samplers', {'magFilter': LINEAR, 'minFilter': LINEAR})
            self.textures[key] = self.append('textures', entry)
        return self.textures[key]

    def material(self, material):
        if material not in self.materials:
            entry = {'name': material.name, 'pbrMetallicRoughness': {'metallicFactor': 0},
                     'doubleSided': material.two_sided, 'alphaMode': 'BLEND' if material.blend else 'OPAQUE'}
            if material.texture or material in (PRINT, DISPLAY):
                entry['pbrMetallicRoughness']['baseColorTexture'] = {'index': self.texture(material)}
            if material.extras:
                entry['extras'] = material.extras
            self.materials[material] = self.append('materials', entry)
        return self.materials[material]

    def primitive(self, patches, to_local):
        def joined(name):
            return np.concatenate([getattr(patch, name) for patch in patches])

        attributes = {'POSITION': transformed(to_local, joined('positions')),
                      'NORMAL': shapes.unit(joined('normals') @ to_local[:3, :3].T),
                      'TEXCOORD_0': joined('uv') * [1, -1] + [0, 1], 'COLOR_0': joined('colours')}
        if patches[0].light_uv is not None:
            attributes['TEXCOORD_1'] = joined('light_uv') * [1, -1] + [0, 1]
        return {'attributes': {name: self.attribute(values) for name, values in attributes.items()},
                'indices': self.indices(patches), 'material': self.material(patches[0].paint.material)}

    def mesh(self, node, patches):
        by_material = {}
        for patch in patches:
            by_material.setdefault(patch.paint.material, []).append(patch)
        to_local = TO_GLTF @ np.linalg.inv(node.matrix)
        return self.append('meshes', {'primitives': [self.primitive(same, to_local) for same in by_material.values()]})

    def collider(self, size):
        faces = shapes.box(size, 0, 1)
        positions = transformed(TO_GLTF, np.concatenate([face.positions for face in faces]) - [0, 0, size[2] / 2])
        return self.append('meshes', {'primitives': [
            {'attributes': {'POSITION': self.attribute(positions)}, 'indices': self.indices(faces)}]})

    def node(self, node, parent_matrix, lightmap=None):
        local = TO_GLTF @ np.linalg.inv(parent_matrix) @ node.matrix @ TO_GLTF.T
        position, (w, x, y, z), _ = Matrix(local.tolist()).decompose()
        entry = {'name': node.name, 'translation': list(position), 'rotation': [x, y, z, w]}
        lightmap = self.lightmaps.get(node.name, lightmap)
        children = [self.node(child, node.matrix, lightmap) for child in node.children]
        patches = visible_patches(node)
        if node.collider_size:
            entry['mesh'] = self.collider(node.collider_size)
        elif patches and not children and lightmap is None:
            entry['mesh'] = self.mesh(node, patches)
        elif patches:
            mesh = {'name': node.name + 'Mesh', 'mesh': self.mesh(node, patches)}
            if any(patch.light_uv is not None for patch in patches):
                mesh['extras'] = lightmap
            children.insert(0, self.append('nodes', mesh))
        entry.update({key: value for key, value in (('children', children), ('extras', node.extras)) if value})
        index = self.append('nodes', entry)
        self.written[id(node)] = index, parent_matrix
        return index

    def animation(self, name, tracks):
        """A clip of linear keys, each track a node with its times and its matrices in the model's space."""
        samplers, channels = [], []
        for node, times, matrices in tracks:
            index, parent_matrix = self.written[id(node)]
            poses = [Matrix((TO_GLTF @ np.linalg.inv(parent_matrix) @ matrix @ TO_GLTF.T).tolist()).decompose()
                     for matrix in matrices]
            clock = self.keys(times)
            positions, rotations, scales = zip(*poses)
            for path, values in (('translation', positions), ('rotation', [(x, y, z, w) for w, x, y, z in rotations]),
                                 ('scale', scales)):
                channels.append({'sampler': len(samplers), 'target': {'node': index, 'path': path}})
                samplers.append({'input': clock, 'output': self.keys([list(value) for value in values]),
                                 'interpolation': 'LINEAR'})
        self.append('animations', {'name': name, 'samplers': samplers, 'channels': channels})


def write(builder, lightmaps, path):
    """`lightmaps` maps the name of each stage to the extras that its lit meshes carry."""
    writer = _Writer(builder, lightmaps)
    writer.json['scenes'] = [{'nodes': [writer.node(child, np.eye(4)) for child in builder.root.children]}]
    for name, tracks in builder.clips.items():
        writer.animation(name, tracks)
    writer.json['buffers'] = [{'byteLength': len(writer.data)}]
    names = [node['name'] for node in writer.json['nodes']]
    if repeated := {name for name in names if names.count(name) > 1}:
        raise ValueError(f'{path.name}: node names are used twice: {sorted(repeated)}')
    text = json.dumps(writer.json, separators=(',', ':')).encode()
    text += b' ' * (-len(text) % 4)
    path.write_bytes(struct.pack('<4sII', b'glTF', 2, 28 + len(text) + len(writer.data))
                     + struct.pack('<I4s', len(text), b'JSON') + text
                     + struct.pack('<I4s', len(writer.data), b'BIN\0') + writer.data)
