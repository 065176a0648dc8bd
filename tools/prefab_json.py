"""Shared pieces of the prefab generators: object trees, components, box colliders and references
in the prefab JSON format (docs/engine-resources.md), and writing a prefab file."""

import json


def obj(name, position=(0, 0, 0), components=(), children=(), tag=None, layer=None, scale=None, rotation=None,
        active=None):
    node = {"name": name}
    if tag is not None:
        node["tag"] = tag
    if layer is not None:
        node["layer"] = layer
    if active is not None:
        node["active"] = active
    transform = {"position": list(position)}
    if scale is not None:
        transform["scale"] = list(scale)
    if rotation is not None:
        transform["rotation"] = list(rotation)
    node["transform"] = transform
    if components:
        node["components"] = list(components)
    if children:
        node["children"] = list(children)
    return node


def comp(kind, **fields):
    return {"type": kind, "fields": fields} if fields else {"type": kind}


def box(w, h, d=0.3, trigger=False, center=None):
    fields = {"size": [w, h, d]}
    if trigger:
        fields["isTrigger"] = True
    if center is not None:
        fields["center"] = list(center)
    return comp("BoxCollider", **fields)


def ref(name, component=None):
    r = {"object": name}
    if component:
        r["component"] = component
    return r


def write(path, node):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(json.dumps(node, indent=2) + "\n")
