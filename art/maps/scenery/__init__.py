"""What surrounds each board: one model per map, whose clip "Loop" keeps its moving parts going.

Players look in from all four sides and from above, so whatever stands in front of a side stays low. The game negates x:
its left side is +x here.
"""
