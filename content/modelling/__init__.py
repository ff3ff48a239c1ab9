"""What the model scripts share: building Blender scenes from numpy arrays, and exporting them."""
