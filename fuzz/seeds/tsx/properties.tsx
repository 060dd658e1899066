<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" name="tileset" tilewidth="64" tileheight="64" spacing="2" margin="1" tilecount="20" columns="5">
 <image source="Art/tiles.png" width="330" height="266"/>
 <tile id="3">
  <properties>
   <property name="kind" value="hard"/>
   <property name="weight" type="int" value="4"/>
   <property name="text">first
second</property>
  </properties>
 </tile>
 <tile id="19"/>
</tileset>
