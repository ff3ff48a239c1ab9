"""Writes a tree of views as a layout file (archive version 8.00)."""

import base64
from dataclasses import dataclass, field
from xml.etree import ElementTree

ARCHIVE = {"type": "com.apple.InterfaceBuilder3.CocoaTouch.XIB", "version": "8.00"}
OWNER = "File's Owner"


@dataclass
class View:
    """`name` is also what connections call the view. A frame is (x, y, width, height)."""

    kind: str
    name: str
    frame: tuple
    subviews: list = field(default_factory=list)
    custom_class: str = None
    colour: tuple = None
    image: str = None
    text: str = None

    def with_descendants(self):
        yield self
        for subview in self.subviews:
            yield from subview.with_descendants()


def add(parent, tag, key=None, text=None, kind=None, **attributes):
    named = {"class": kind, "key": key, **attributes}
    element = ElementTree.SubElement(parent, tag, {k: v for k, v in named.items() if v})
    element.text = text
    return element


def add_colour(parent, rgba):
    colour = add(parent, "object", "IBUIBackgroundColor", kind="NSColor")
    add(colour, "int", "NSColorSpace", "1")
    # Archived components end in a NUL, and their base64 is not padded.
    components = " ".join(f"{channel:g}" for channel in rgba) + "\0"
    add(colour, "bytes", "NSRGB", base64.b64encode(components.encode()).decode().rstrip("="))


def add_view(parent, view, ids):
    element = add(parent, "object", kind=f"IBUI{view.kind}", id=ids[view.name])
    if view.subviews:
        subviews = add(element, "array", "NSSubviews", kind="NSMutableArray")
        for subview in view.subviews:
            add_view(subviews, subview, ids)
    add(element, "string", "NSFrame", "{{%g, %g}, {%g, %g}}" % view.frame)
    if view.colour:
        add_colour(element, view.colour)
    is_button = view.kind == "Button"
    if view.image:
        key = "IBUINormalBackgroundImage" if is_button else "IBUIImage"
        resource = add(element, "object", key, kind="NSCustomResource")
        add(resource, "string", "NSResourceName", view.image)
    if view.text is not None:
        add(element, "string", "IBUINormalTitle" if is_button else "IBUIText", view.text)


def add_connections(container, outlets, ids):
    records = add(container, "array", "connectionRecords", kind="NSMutableArray")
    for number, (source, label, destination) in enumerate(outlets, start=len(ids) + 1):
        record = add(records, "object", kind="IBConnectionRecord")
        outlet = add(record, "object", "connection", kind="IBCocoaTouchOutletConnection")
        add(outlet, "string", "label", label)
        add(outlet, "reference", "source", ref=ids[source])
        add(outlet, "reference", "destination", ref=ids[destination])
        add(record, "int", "connectionID", str(number))


def add_records(container, custom_classes, ids):
    ordered_set = add(container, "object", "objectRecords", kind="IBMutableOrderedSet")
    records = add(ordered_set, "array", "orderedObjects")
    table = add(container, "dictionary", "flattenedProperties", kind="NSMutableDictionary")
    for name, number in ids.items():
        record = add(records, "object", kind="IBObjectRecord")
        add(record, "int", "objectID", number)
        add(record, "reference", "object", ref=number)
        add(record, "string", "objectName", name)
        if custom_classes[name]:
            add(table, "string", f"{number}.CustomClassName", custom_classes[name])


def write(path, root, outlets, owner_class=None):
    """`outlets` are (source, member, destination), by the names of views or OWNER."""
    custom_classes = {OWNER: owner_class}
    custom_classes.update((view.name, view.custom_class) for view in root.with_descendants())
    ids = {name: str(number) for number, name in enumerate(custom_classes, start=1)}

    archive = ElementTree.Element("archive", ARCHIVE)
    data = add(archive, "data")
    roots = add(data, "array", "IBDocument.RootObjects", kind="NSMutableArray")
    add(roots, "object", kind="IBProxyObject", id=ids[OWNER])
    add_view(roots, root, ids)
    container = add(data, "object", "IBDocument.Objects", kind="IBObjectContainer")
    add_connections(container, outlets, ids)
    add_records(container, custom_classes, ids)

    ElementTree.indent(archive)
    path.write_bytes(ElementTree.tostring(archive, "UTF-8", xml_declaration=True) + b"\n")
