<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="tileset" tilewidth="256" tileheight="128" tilecount="194" columns="0">
 <grid orientation="orthogonal" width="1" height="1" />
 <tile id="0">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="1" type="Forest_BG_1">
  <image width="64" height="64" source="../Sprites/Tiles/1.svg" />
 </tile>
 <tile id="2" type="Forest_SoftBlock_1">
  <image width="64" height="64" source="../Sprites/Tiles/2.svg" />
 </tile>
 <tile id="3" type="Forest_HardBlock_1">
  <image width="64" height="64" source="../Sprites/Tiles/3.svg" />
 </tile>
 <tile id="4" type="Platform_TopLeft">
  <image width="64" height="64" source="../Sprites/Tiles/4.svg" />
 </tile>
 <tile id="5" type="Platform_TopMid">
  <image width="64" height="64" source="../Sprites/Tiles/5.svg" />
 </tile>
 <tile id="6" type="Platform_TopRight">
  <image width="64" height="64" source="../Sprites/Tiles/6.svg" />
 </tile>
 <tile id="7">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="8" type="CharacterSpawn">
  <image width="64" height="64" source="Editor/8.svg" />
 </tile>
 <tile id="9" type="LevelExit">
  <image width="64" height="64" source="Editor/9.svg" />
 </tile>
 <tile id="10">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="11" type="Forest_Statue">
  <image width="256" height="128" source="../Sprites/Tiles/11.svg" />
 </tile>
 <tile id="12" type="Platform_Stair">
  <image width="64" height="64" source="../Sprites/Tiles/12.svg" />
 </tile>
 <tile id="13" type="Tile_13">
  <image width="64" height="64" source="../Sprites/Tiles/13.svg" />
 </tile>
 <tile id="14" type="Platform_MidLeft">
  <image width="64" height="64" source="../Sprites/Tiles/14.svg" />
 </tile>
 <tile id="15">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="16" type="Platform_MidRight">
  <image width="64" height="64" source="../Sprites/Tiles/16.svg" />
 </tile>
 <tile id="17">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="18">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="19" type="NoEntry">
  <image width="64" height="64" source="../Sprites/Tiles/19.svg" />
 </tile>
 <tile id="20" type="CandyHardBlock1">
  <image width="64" height="64" source="../Sprites/Tiles/20.svg" />
 </tile>
 <tile id="21" type="CandySoftBlock1">
  <image width="64" height="64" source="../Sprites/Tiles/21.svg" />
 </tile>
 <tile id="22" type="CandyHardBlock2">
  <image width="64" height="64" source="../Sprites/Tiles/22.svg" />
 </tile>
 <tile id="23" type="CandySoftBlock2">
  <image width="64" height="64" source="../Sprites/Tiles/23.svg" />
 </tile>
 <tile id="24" type="Platform_BottomLeft">
  <image width="64" height="64" source="../Sprites/Tiles/24.svg" />
 </tile>
 <tile id="25" type="Platform_BottomMid">
  <image width="64" height="64" source="../Sprites/Tiles/25.svg" />
 </tile>
 <tile id="26" type="Platform_BottomRight">
  <image width="64" height="64" source="../Sprites/Tiles/26.svg" />
 </tile>
 <tile id="27">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="28">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="29">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="30" type="CandyBackground1">
  <image width="64" height="64" source="../Sprites/Tiles/30.svg" />
 </tile>
 <tile id="31" type="CandyBackground2">
  <image width="64" height="64" source="../Sprites/Tiles/31.svg" />
 </tile>
 <tile id="32" type="CandyBackground3">
  <image width="64" height="64" source="../Sprites/Tiles/32.svg" />
 </tile>
 <tile id="33" type="CandyBackground4">
  <image width="64" height="64" source="../Sprites/Tiles/33.svg" />
 </tile>
 <tile id="34" type="Lava_Bridge_1">
  <image width="64" height="64" source="../Sprites/Tiles/34.svg" />
 </tile>
 <tile id="35" type="Lava_Bridge_2">
  <image width="64" height="64" source="../Sprites/Tiles/35.svg" />
 </tile>
 <tile id="36" type="Lava_Bridge_3">
  <image width="64" height="64" source="../Sprites/Tiles/36.svg" />
 </tile>
 <tile id="37" type="Forest_BG_2">
  <image width="64" height="64" source="../Sprites/Tiles/37.svg" />
 </tile>
 <tile id="38" type="Forest_BG_3">
  <image width="64" height="64" source="../Sprites/Tiles/38.svg" />
 </tile>
 <tile id="39" type="Forest_SoftBlock_2">
  <image width="64" height="64" source="../Sprites/Tiles/39.svg" />
 </tile>
 <tile id="40" type="Lava_BG_1">
  <image width="64" height="64" source="../Sprites/Tiles/40.svg" />
 </tile>
 <tile id="41" type="Lava_BG_2">
  <image width="64" height="64" source="../Sprites/Tiles/41.svg" />
 </tile>
 <tile id="42" type="Lava_HardBlock_1">
  <image width="64" height="64" source="../Sprites/Tiles/42.svg" />
 </tile>
 <tile id="43" type="Lava_SoftBlock_1">
  <image width="64" height="64" source="../Sprites/Tiles/43.svg" />
 </tile>
 <tile id="44" type="Lava_Bridge_4">
  <image width="64" height="64" source="../Sprites/Tiles/44.svg" />
 </tile>
 <tile id="45" type="Lava_HardBlock_2">
  <image width="64" height="64" source="../Sprites/Tiles/45.svg" />
 </tile>
 <tile id="46" type="Lava_HardBlock_3">
  <image width="64" height="64" source="../Sprites/Tiles/46.svg" />
 </tile>
 <tile id="47">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="48" type="Forest_HardBlock_2">
  <image width="64" height="64" source="../Sprites/Tiles/48.svg" />
 </tile>
 <tile id="49" type="Forest_SoftBlock_3">
  <image width="64" height="64" source="../Sprites/Tiles/49.svg" />
 </tile>
 <tile id="50">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="51">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="52" type="River">
  <image width="64" height="64" source="../Sprites/Tiles/52.svg" />
 </tile>
 <tile id="53">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="54">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="55">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="56">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="57">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="58" type="Bridge_Horizontal">
  <image width="64" height="64" source="../Sprites/Tiles/58.svg" />
 </tile>
 <tile id="59" type="Bridge_Vertical">
  <image width="64" height="64" source="../Sprites/Tiles/59.svg" />
 </tile>
 <tile id="60" type="Ice_BG_1">
  <image width="64" height="64" source="../Sprites/Tiles/60.svg" />
 </tile>
 <tile id="61" type="Ice_BG_2">
  <image width="64" height="64" source="../Sprites/Tiles/61.svg" />
 </tile>
 <tile id="62" type="Ice_HardBlock_1">
  <image width="64" height="64" source="../Sprites/Tiles/62.svg" />
 </tile>
 <tile id="63" type="Ice_BG_3">
  <image width="64" height="64" source="../Sprites/Tiles/63.svg" />
 </tile>
 <tile id="64">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="65" type="Ice_Bridge_Horizontal">
  <image width="64" height="64" source="../Sprites/Tiles/65.svg" />
 </tile>
 <tile id="66" type="Ice_Bridge_Vertical">
  <image width="64" height="64" source="../Sprites/Tiles/66.svg" />
 </tile>
 <tile id="67" type="Lava_Platform_TopLeft">
  <image width="64" height="64" source="../Sprites/Tiles/67.svg" />
 </tile>
 <tile id="68" type="Lava_Platform_TopMid">
  <image width="64" height="64" source="../Sprites/Tiles/68.svg" />
 </tile>
 <tile id="69" type="Lava_Platform_TopRight">
  <image width="64" height="64" source="../Sprites/Tiles/69.svg" />
 </tile>
 <tile id="70" type="Ice_HardBlock_2">
  <image width="64" height="64" source="../Sprites/Tiles/70.svg" />
 </tile>
 <tile id="71" type="Ice_HardBlock_3">
  <image width="64" height="64" source="../Sprites/Tiles/71.svg" />
 </tile>
 <tile id="72" type="Ice_HardBlock_4">
  <image width="64" height="64" source="../Sprites/Tiles/72.svg" />
 </tile>
 <tile id="73" type="Ice_SoftBlock_1">
  <image width="64" height="64" source="../Sprites/Tiles/73.svg" />
 </tile>
 <tile id="74" type="Ice_Tree">
  <image width="64" height="64" source="../Sprites/Tiles/74.svg" />
 </tile>
 <tile id="75">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="76">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="77" type="Lava_Platform_MidLeft">
  <image width="64" height="64" source="../Sprites/Tiles/77.svg" />
 </tile>
 <tile id="78">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="79" type="Lava_Platform_MidRight">
  <image width="64" height="64" source="../Sprites/Tiles/79.svg" />
 </tile>
 <tile id="80" type="Ice_HardBlock_5">
  <image width="64" height="64" source="../Sprites/Tiles/80.svg" />
 </tile>
 <tile id="81" type="Ice_HardBlock_6">
  <image width="64" height="64" source="../Sprites/Tiles/81.svg" />
 </tile>
 <tile id="82" type="Ice_HardBlock_7">
  <image width="64" height="64" source="../Sprites/Tiles/82.svg" />
 </tile>
 <tile id="83">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="84">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="85">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="86">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="87" type="Lava_Platform_BottomLeft">
  <image width="64" height="64" source="../Sprites/Tiles/87.svg" />
 </tile>
 <tile id="88" type="Lava_Platform_BottomMid">
  <image width="64" height="64" source="../Sprites/Tiles/88.svg" />
 </tile>
 <tile id="89" type="Lava_Platform_BottomRight">
  <image width="64" height="64" source="../Sprites/Tiles/89.svg" />
 </tile>
 <tile id="90" type="Galaxy_HardBlock_1">
  <image width="64" height="64" source="../Sprites/Tiles/90.svg" />
 </tile>
 <tile id="91">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="92">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="93">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="94">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="95" type="Lava_Stair">
  <image width="64" height="64" source="../Sprites/Tiles/95.svg" />
 </tile>
 <tile id="96" type="Tile_96">
  <image width="64" height="64" source="../Sprites/Tiles/96.svg" />
 </tile>
 <tile id="97" type="Dark_Platform_TopLeft">
  <image width="64" height="64" source="../Sprites/Tiles/97.svg" />
 </tile>
 <tile id="98" type="Dark_Platform_TopMid">
  <image width="64" height="64" source="../Sprites/Tiles/98.svg" />
 </tile>
 <tile id="99" type="Dark_Platform_TopRight">
  <image width="64" height="64" source="../Sprites/Tiles/99.svg" />
 </tile>
 <tile id="100" type="Galaxy_HardBlock_2">
  <image width="64" height="64" source="../Sprites/Tiles/100.svg" />
 </tile>
 <tile id="101">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="102">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="103">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="104">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="105" type="Dark_Lava_Stair">
  <image width="64" height="64" source="../Sprites/Tiles/105.svg" />
 </tile>
 <tile id="106" type="Tile_106">
  <image width="64" height="64" source="../Sprites/Tiles/106.svg" />
 </tile>
 <tile id="107" type="Dark_Platform_MidLeft">
  <image width="64" height="64" source="../Sprites/Tiles/107.svg" />
 </tile>
 <tile id="108">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="109" type="Dark_Platform_MidRight">
  <image width="64" height="64" source="../Sprites/Tiles/109.svg" />
 </tile>
 <tile id="110" type="Galaxy_HardBlock_3">
  <image width="64" height="64" source="../Sprites/Tiles/110.svg" />
 </tile>
 <tile id="111" type="Galaxy_HardBlock_6">
  <image width="64" height="64" source="../Sprites/Tiles/111.svg" />
 </tile>
 <tile id="112" type="Galaxy_HardBlock_7">
  <image width="64" height="64" source="../Sprites/Tiles/112.svg" />
 </tile>
 <tile id="113" type="Galaxy_HardBlock_8">
  <image width="64" height="64" source="../Sprites/Tiles/113.svg" />
 </tile>
 <tile id="114">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="115">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="116">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="117" type="Dark_Platform_BottomLeft">
  <image width="64" height="64" source="../Sprites/Tiles/117.svg" />
 </tile>
 <tile id="118" type="Dark_Platform_BottomMid">
  <image width="64" height="64" source="../Sprites/Tiles/118.svg" />
 </tile>
 <tile id="119" type="Dark_Platform_BottomRight">
  <image width="64" height="64" source="../Sprites/Tiles/119.svg" />
 </tile>
 <tile id="120" type="Galaxy_HardBlock_4">
  <image width="64" height="64" source="../Sprites/Tiles/120.svg" />
 </tile>
 <tile id="121" type="Galaxy_HardBlock_5">
  <image width="64" height="64" source="../Sprites/Tiles/121.svg" />
 </tile>
 <tile id="122" type="Galaxy_SoftBlock_1">
  <image width="64" height="64" source="../Sprites/Tiles/122.svg" />
 </tile>
 <tile id="123" type="Boss_Wall">
  <image width="64" height="64" source="../Sprites/Tiles/123.svg" />
 </tile>
 <tile id="124">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="125">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="126">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="127">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="128">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="129">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="130">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="131">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="132">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="133">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="134">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="135">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="136">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="137">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="138">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="139">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="140">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="141">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="142">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="143">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="144">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="145">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="146">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="147">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="148">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="149">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="150">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="151">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="152">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="153">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="154">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="155">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="156">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="157">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="158">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="159">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="160">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="161">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="162">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="163">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="164">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="165">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="166">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="167">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="168">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="169">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="170" type="Monster_Penguin">
  <image width="64" height="64" source="Editor/170.svg" />
 </tile>
 <tile id="171" type="Monster_Robot">
  <image width="64" height="64" source="Editor/171.svg" />
 </tile>
 <tile id="172" type="Monster_OrangeJelly">
  <image width="64" height="64" source="Editor/172.svg" />
 </tile>
 <tile id="173" type="Monster_Squid">
  <image width="64" height="64" source="Editor/173.svg" />
 </tile>
 <tile id="174">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="175">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="176">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="177">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="178">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="179">
  <image width="64" height="64" source="Editor/unused.svg" />
 </tile>
 <tile id="180" type="Monster_MushRoom">
  <image width="64" height="64" source="Editor/180.svg" />
 </tile>
 <tile id="181" type="Monster_Bee">
  <image width="64" height="64" source="Editor/181.svg" />
 </tile>
 <tile id="182" type="Monster_GreenJelly">
  <image width="64" height="64" source="Editor/182.svg" />
 </tile>
 <tile id="183" type="Monster_Coin">
  <image width="64" height="64" source="Editor/183.svg" />
 </tile>
 <tile id="184" type="Monster_Pacman">
  <image width="64" height="64" source="Editor/184.svg" />
 </tile>
 <tile id="185" type="Monster_Bat">
  <image width="64" height="64" source="Editor/185.svg" />
 </tile>
 <tile id="186" type="Monster_YellowFire">
  <image width="64" height="64" source="Editor/186.svg" />
 </tile>
 <tile id="187" type="Monster_Bomb">
  <image width="64" height="64" source="Editor/187.svg" />
 </tile>
 <tile id="188" type="Monster_Snow">
  <image width="64" height="64" source="Editor/188.svg" />
 </tile>
 <tile id="189" type="Monster_BlueFire">
  <image width="64" height="64" source="Editor/189.svg" />
 </tile>
 <tile id="190" type="Boss_Forest">
  <image width="64" height="64" source="Editor/190.svg" />
 </tile>
 <tile id="191" type="Boss_Lava">
  <image width="64" height="64" source="Editor/191.svg" />
 </tile>
 <tile id="192" type="Boss_Ice">
  <image width="64" height="64" source="Editor/192.svg" />
 </tile>
 <tile id="193" type="Boss_Galaxy">
  <image width="64" height="64" source="Editor/193.svg" />
 </tile>
</tileset>
