"""The parts that places are furnished with.

A part is a function of the builder. It stands on z = 0 and its front faces -Y; one that belongs against a wall has its
back at y = 0, any other is centred on the origin.
"""
